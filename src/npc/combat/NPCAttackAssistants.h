#pragma once

#include <memory>

#include "foundation/Game.h"
#include "platform/animation/StateBehaviour.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController;

/// What both assistants share: they find the weapons of the fighter whose animator plays them, and let go of them
/// when that fighter's combat controller goes back to the pool.
class NPCAttackAssistant : public StateBehaviour {
protected:
    /// False while it plays for anyone but a fighter.
    bool Bind(Animator& animator);

    const Ref<SmartHumanoidWeaponController>& BoundWeapons() const { return *weaponController; }

private:
    // The animator makes new copies of its behaviours each time its object comes back, and lets the old ones go while
    // their fighter may still be out of the pool: its callback reaches the binding through a cell that dies with us.
    std::shared_ptr<Ref<SmartHumanoidWeaponController>> weaponController =
        std::make_shared<Ref<SmartHumanoidWeaponController>>();
};

/// Fires the fighter's gun as fast as it allows, for as long as its state plays. It sets "ShootSpeed" so that a clip
/// of one second lasts from one shot to the next.
class NPCShootingAssistant final : public NPCAttackAssistant {
public:
    static void Describe(Fields<NPCShootingAssistant>&) {}

    void OnEnter(Animator& animator, const AnimatorState&) override;
    void OnUpdate(Animator& animator, const AnimatorState&) override;

private:
    void MatchSpeed(Animator& animator) const;
};

/// Swings the fighter's melee weapon once each time its state is entered, with the move the animator plays.
class NPCMeleeHitAssistant final : public NPCAttackAssistant {
public:
    static void Describe(Fields<NPCMeleeHitAssistant>&) {}

    void OnEnter(Animator& animator, const AnimatorState&) override;
    void OnUpdate(Animator& animator, const AnimatorState&) override;

private:
    int meleeAttackState = 0;
    bool hitted = false;
};

}  // namespace Game::Enemy
