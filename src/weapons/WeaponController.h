#pragma once

#include "weapons/AttackTargetParameters.h"
#include "weapons/WeaponSet.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Game::Shop {
class GameItemWeapon;
}

namespace Game::Weapons {

/// Owns a body's weapons, holds one of them in hand, and turns that one's hits into damage.
class WeaponController final : public Component {
public:
    static constexpr int Refused = -1;

    Ref<Platform::AudioSource> AudioSource;  ///< for attacks and reloads
    Ref<HitEntity> Owner;                    ///< found on its object
    Ref<Label> AmmoText;                     ///< on the HUD
    Ref<Image> WeaponImage;                  ///< on the HUD; optional
    Game::Weapons::WeaponSet WeaponSet;      ///< the player's
    std::vector<Ref<Weapon>> Weapons;        ///< of a body without slots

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
    /// Fills an empty cartridge at once.
    void CheckReloadOnWakeUp();
    void UpdateAmmoText();

    // The slots. Nothing changes while the set is locked, or for an index that is out of range.
    void ChooseSlot(int slotIndex);
    /// Gives the id of the item that was there, 0 or Refused. A temporary one is not stored, and needs no ammunition.
    int EquipWeapon(const Shop::GameItemWeapon& weaponItem, int slotIndex, bool temporary);
    void UnEquipWeapon(int slotIndex);
    static WeaponSlotTypes GetTargetSlot(const Weapon& incWeapon) { return SlotTypeFor(incWeapon.Type); }
    bool WeaponSlotIsEmpty(int targetSlotIndex) const { return WeaponSet.SlotIsEmpty(targetSlotIndex); }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    // The list. An index wraps round.
    void InitWeapon(int index);
    void SwitchWeapon(bool right);
    /// False when there is no choice, or no such weapon with ammunition.
    bool ActivateWeaponByType(WeaponArchetype weapArchetype);
    void AddWeaponInList(Ref<Weapon> newWeapon);
    void RemoveWeaponFromList(Ref<Weapon> oldWeapon);
    // These two only make it the current one, without taking it in hand.
    void GetWeapon(int index);
    void GetWeapon(std::string_view name);

    /// For the animation that has begun to play.
    void MeleeWeaponAttack(int attackState);

    /// Takes over the player's melee stats.
    void UpdatePlayerStats();

    /// Fires what was last noted, once the animation that calls this is through.
    void AttackWithWeapon();

    // These only note what to attack.
    void Attack();
    void Attack(HitEntity& entity);
    void Attack(Vec3 direction);

private:
    bool CanChangeSlot(int slotIndex) const;
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    void TakeInHand(Ref<Weapon> weapon);
    void InitWeapon();
    void DeInitWeapon(Ref<Weapon> weapon);
    void NoteAttack(AttackMethod method);
    void InvokedAttack();
    void OverallWeaponAttackEvent(Weapon& weapon);
    void OverallRechargeStartedEvent();
    void MakeShotFireKick(float kickPower) const;
    void InflictDamageEvent(const WeaponHit& hit);
    void OnExitToMenu();

    Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;  ///< as last chosen: the fists may have taken its place
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Ref<Weapon> notedWeapon;               ///< the one that was in hand when that attack was noted
    float meleeWeaponDamageMultipler = 0;  ///< for the player only
};

}  // namespace Game::Weapons
