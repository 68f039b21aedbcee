#pragma once

#include "foundation/Game.h"
#include "platform/content/Calls.h"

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
    Calls OnFailed;      ///< when the scene cannot be loaded, and the old one goes on

    static void Describe(Fields<AsyncSceneLoader>& fields);

    void LoadScene(std::string scene);

    /// Why the last load failed; empty while none has.
    const std::string& Failure() const { return failure; }

private:
    void OnGui() override;
    Routine Load(std::string scene);
    void TurnSpinner();

    bool loading = false;
    float progress = 0;  ///< 0..1
    float angle = 0;     ///< degrees
    std::string failure;
};

}  // namespace Game
