#pragma once

#include "foundation/Constants.h"
#include "foundation/Game.h"

namespace Game {

class AsyncSceneLoader;

/// Goes to another scene after a delay.
class LoadSceneController final : public Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;  ///< handed over only when there is no loader
    Ref<AsyncSceneLoader> Loader;                                 ///< optional
    float Delay = 0;                                              ///< s of game time

    static void Describe(Fields<LoadSceneController>& fields);

    void Load();

    /// Holds the last frame on the screen for half a second, and changes the scene at the end of this one.
    static void HoldAndLoad(Constants::Scenes scene);

private:
    void Switch();
};

}  // namespace Game
