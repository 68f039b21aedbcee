#pragma once

#include "weapons/AttackState.h"
#include "weapons/Weapon.h"

namespace Game::Character {
class Player;
}

namespace Game::Weapons {

class MeleeDamageTrigger;

/// Fists, or anything that is swung or thrust. Its attacks are driven by the body's animation, not by Attack.
class MeleeWeapon final : public Weapon {
public:
    static constexpr float AlarmRange = 5;  ///< m

    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::PunchLeft1;
        Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 0;  ///< s at normal speed; the trigger hurts from a fifth of it to its end

        static void Describe(Fields<MeleeAnim>& fields);
    };

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    static void Describe(Fields<MeleeWeapon>& fields);

    /// One of its attacks, by chance. Idle while it is on cooldown, and None when it has no attacks.
    MeleeAttackState GetMeleeAttackState() const;
    /// Times the window of every attack with that animation.
    void MeleeAttack(int attackState);

    /// Takes over his attack speed, but only when it has risen.
    void UpdateStats(const Character::Player& player);
    void UpdateDelay(float attackSpeed);
    void SetDamage(float newDamage) { Damage = newDamage; }

    using Weapon::Init;
    void Init() override;
    void DeInit() override { DeactivateDamageTriggers(); }

    void Attack(HitEntity&) override {}
    void Attack(HitEntity&, Vec3) override {}
    void Attack(HitEntity&, HitEntity&) override {}

private:
    void OnStart() override;
    void OnDisabled() override { DeactivateDamageTriggers(); }

    void InitUpgrades();
    void DeactivateDamageTriggers();
    void HitAlarm();
    Routine TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status);

    float meleeWeaponPlayerAttackSpeed = 1;
    float baseDelay = 0;  ///< s; AttackDelay at normal speed, from the start on
};

}  // namespace Game::Weapons
