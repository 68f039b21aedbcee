#pragma once

#include "foundation/Game.h"

namespace Platform {
class Sprite;
}

namespace Game {

/// Loads a scene over several frames, and meanwhile draws a progress bar and a spinner over everything.
class AsyncSceneLoader final : public Component {
public:
    Asset<Sprite> Spinner;
    Color Back = Black;  ///< behind the bar
    Color Bar = White;   ///< of the spinner too

    static void Describe(Fields<AsyncSceneLoader>& fields);

    void LoadScene(std::string scene);

private:
    void OnGui() override;
    Routine Load(std::string scene);
    void TurnSpinner();

    bool loading = false;
    float progress = 0;  ///< 0..1
    float angle = 0;     ///< degrees
};

}  // namespace Game
