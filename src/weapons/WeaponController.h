#pragma once

#include "weapons/AttackTargetParameters.h"
#include "weapons/WeaponSet.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Game::Weapons {

/// Owns a body's weapons, holds one of them in hand, and turns that one's hits into damage.
class WeaponController final : public Component {
public:
    Ref<Platform::AudioSource> AudioSource;  ///< for attacks and reloads
    Ref<HitEntity> Owner;                    ///< found on its object
    Ref<Label> AmmoText;                     ///< on the HUD
    Ref<Image> WeaponImage;                  ///< on the HUD; optional
    Weapons::WeaponSet WeaponSet;

    static void Describe(Fields<WeaponController>& fields);

    /// Leaves the fists in hand. May be called any number of times.
    void Initialization();
    void Deinitialization();

    /// Possibly none.
    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    bool CheckIsThisWeaponControllerWeapon(Ref<Weapon> weapon) const { return weapon == currentWeapon; }
    /// While the set is locked, the weapon in hand stays.
    void ActivateFists();
    // The weapon stays in hand.
    void HideWeapon();
    void ShowWeapon();

    /// Takes over the player's melee stats.
    void UpdatePlayerStats();

    // These only note what to attack.
    void Attack();
    void Attack(HitEntity& entity);
    void Attack(Vec3 direction);

private:
    void InitWeapon();
    void DeInitWeapon(Ref<Weapon> weapon);
    void OverallWeaponAttackEvent(Weapon& weapon);
    void InflictDamageEvent(const WeaponHit& hit);
    void OnExitToMenu();

    Ref<Weapon> currentWeapon;
    AttackTargetParameters attackTargetParameters;
    float meleeWeaponDamageMultipler = 0;  ///< for the player only
};

}  // namespace Game::Weapons
