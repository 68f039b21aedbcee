#pragma once

#include "weapons/AttackState.h"
#include "weapons/Weapon.h"

namespace Game::Weapons {

/// Fists, or anything that is swung or thrust. Its attacks are driven by the body's animation, not by Attack.
class MeleeWeapon final : public Weapon {
public:
    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::PunchLeft1;

        static void Describe(Fields<MeleeAnim>& fields);
    };

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    static void Describe(Fields<MeleeWeapon>& fields);

    /// One of its attacks, by chance. Idle while it is on cooldown, and None when it has no attacks.
    MeleeAttackState GetMeleeAttackState() const;

    void Attack(HitEntity&) override {}
    void Attack(HitEntity&, Vec3) override {}
    void Attack(HitEntity&, HitEntity&) override {}
};

}  // namespace Game::Weapons
