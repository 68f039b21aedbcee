#pragma once

#include "foundation/Game.h"
#include "weapons/AttackState.h"
#include "weapons/AttackTargetParameters.h"
#include "weapons/WeaponTypes.h"

namespace Platform {
class AudioSource;
}

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {
class Weapon;
struct WeaponHit;
}  // namespace Game::Weapons

namespace Game::Enemy {

class BaseNPC;
class WeaponForSmartHumanoidNPC;

/// Chooses which of its kit's weapons a fighter holds, tells its body each frame how it attacks, and fires when the
/// animation says so. The kit is a pooled copy, lent from Init to DeInit.
class SmartHumanoidWeaponController final : public Component {
public:
    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;      ///< plays attacks and reloads
    std::vector<Ref<Weapon>> Weapons;  ///< the kit's, while it is lent

    static void Describe(Fields<SmartHumanoidWeaponController>& fields);

    void Init(BaseNPC& controlledNPC);
    void DeInit();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    WeaponArchetype CurrentArchetype() const;
    Ref<WeaponForSmartHumanoidNPC> CurrentInitedWeapons() const { return currentInitedWeapons; }

    /// How it attacks in this frame, if it does. The record is reused.
    AttackState& UpdateAttackState(bool attack);
    /// Whom the animation's next blow or shot is meant for.
    void Attack(Ref<HitEntity> entity);

    /// True also when that kind is in hand already. A reloading gun is never swapped.
    bool ActivateWeaponByType(WeaponArchetype newWeaponArchetype);
    /// A gun counts only with ammunition.
    bool HaveWeaponWithArchetype(WeaponArchetype type) const;
    /// False only for a gun in hand that is empty, cartridge and reserve.
    bool CheckCurrentWeaponAmmoExist() const;
    void ChangeWeapon(Ref<Weapon> newWeapon);

    // From the animation.
    void AttackWithWeapon();
    void InvokedAttack();
    void MeleeWeaponAttack(int attackState);

    /// Back from a ragdoll: an empty gun is ready at once.
    void CheckReloadOnWakeUp();
    void HideWeapon();
    void ShowWeapon();

private:
    void OnEnabled() override;
    void OnFrame() override;

    void TakeInHand(Ref<Weapon> weapon);
    void PutAway();
    void PlayAttackSound(Weapon& weapon);
    void PlayReloadSound(Weapon& weapon);
    void InflictDamage(const WeaponHit& hit);

    Ref<HitEntity> controllerOwner;
    Ref<WeaponForSmartHumanoidNPC> usingWeapons;  ///< the template
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapon> currentWeapon;
    AttackTargetParameters attackTargetParameters;
    AttackState attackState;
};

}  // namespace Game::Enemy
