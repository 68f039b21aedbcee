#pragma once

#include "foundation/Game.h"
#include "platform/animation/StateBehaviour.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

/// Fires the weapon in hand, as fast as that allows, for as long as its state plays. It sets "ShootSpeed" so that a
/// clip of one second lasts from one shot to the next.
class ShootingAssistant final : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const AnimatorState&) override { MatchSpeed(animator); }
    void OnUpdate(Animator& animator, const AnimatorState&) override;

    /// Takes the WeaponController on the animator's object.
    void WeaponControllerInitialize(Animator& animator);

private:
    void MatchSpeed(Animator& animator);

    Ref<WeaponController> weaponController;
};

}  // namespace Game::Character
