#pragma once

#include "foundation/Game.h"

namespace Game::Character {

class PlayerSetuperHelper;

/// Hands the camera and the interface over to another hero.
class PlayerSetuper {
public:
    static void SetUpManagers(const PlayerSetuperHelper& setup);
    /// Every hero uses the parts of the interface that the scene has given to its own.
    static void SetUpUI(const PlayerSetuperHelper& setup, const PlayerSetuperHelper& defaultSetup);

    /// Puts a copy of a model where the old one is, moves what the hands hold over to it, and has the animator play
    /// on it. The old one stays, for the caller to hide or destroy.
    static SceneObject& SwitchModel(const PlayerSetuperHelper& setup, const SceneObject& modelTemplate,
                                    SceneObject& oldModel);
};

}  // namespace Game::Character
