#pragma once

#include "camera/controls/Controls.h"
#include "camera/modes/Modes.h"
#include "player/manager/PlayerInitializer.h"

namespace Game::Character {

/// On each hero: what he is made of, and what he can do.
class PlayerSetuperHelper final : public Component {
public:
    Ref<Player> PlayerScript;
    Ref<Weapons::WeaponController> WeaponController;
    Ref<Character::AnimationController> AnimationController;
    Ref<PlayerInitializer> Initializer;
    Modes::Type CameraModeType = Modes::Type::ThirdPersonBig;
    std::string CollisionConfigName = "Default";  ///< the camera's
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    /// The kinds of vehicle that he can turn into. With any, he gets into none.
    std::vector<ControlsType> TransformationControlsPanels;

    static void Describe(Fields<PlayerSetuperHelper>& fields);
};

}  // namespace Game::Character
