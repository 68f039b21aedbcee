// Which weapons a body has: the player's slots, or anyone else's list.

#include "weapons/WeaponController.h"
#include "foundation/pool/PoolManager.h"
#include "items/shop/PlayerStoreProfile.h"
#include "items/tree/GameItemWeapon.h"
#include "weapons/RangedWeapon.h"

namespace Game::Weapons {

using Shop::Loadout;
using Shop::PlayerStoreProfile;

// Slots

bool WeaponController::CanChangeSlot(int slotIndex) const {
    // ssize is signed, so the comparison with an int index mixes no signed and unsigned values. A
    // locked set refuses every index.
    return !WeaponSet.Locked && slotIndex >= 0 && slotIndex < std::ssize(WeaponSet.Slots);
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (!CanChangeSlot(slotIndex)) return;
    // An empty slot passes null, which leaves the hand empty.
    TakeInHand(WeaponSet.Slots[slotIndex].WeaponInstance);
    currentSlotIndex = slotIndex;
}

// Returns the item that was in the slot before, or Refused if the slot cannot be changed. A
// temporary weapon still enters the current loadout, but this call does not save it.
int WeaponController::EquipWeapon(const Shop::GameItemWeapon& weaponItem, int slotIndex, bool temporary) {
    if (!CanChangeSlot(slotIndex)) return Refused;
    // The old instance is about to go back to the pool, so it must be put away first: its DeInit
    // returns the cartridge and drops its callbacks.
    if (slotIndex == currentSlotIndex) ActivateFists();
    const int previous = std::exchange(PlayerStoreProfile::CurrentLoadout().WeaponIn(slotIndex), weaponItem.ID);

    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = weaponItem.Weapon;
    // Must follow the new prefab and come before the cast below, which needs the new instance.
    UpdateWeaponSlotPlaceholder(slotIndex);
    if (const Ref<RangedWeapon> gun = slot.WeaponInstance.As<RangedWeapon>()) {
        // A temporary gun reloads for free and so never draws on the player's reserve.
        gun->IsFiniteAmmo = !temporary;
    } else {
        UpdatePlayerStats();
    }

    if (!temporary) PlayerStoreProfile::SaveLoadout();
    // The new weapon is drawn only if the hand is empty or holds a weapon of Type None; any other
    // weapon stays in use.
    if (!currentWeapon || currentWeapon->Type == WeaponTypes::None) ChooseSlot(slotIndex);
    return previous;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (!CanChangeSlot(slotIndex)) return;
    if (slotIndex == currentSlotIndex) ActivateFists();
    // 0 marks the slot as empty in the loadout.
    PlayerStoreProfile::CurrentLoadout().WeaponIn(slotIndex) = 0;
    WeaponSet.Slots[slotIndex].WeaponPrefab = nullptr;
    UpdateWeaponSlotPlaceholder(slotIndex);
    PlayerStoreProfile::SaveLoadout();
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    PoolManager& pool = *PoolManager::Instance();
    // The exchange clears the slot as it gives the instance back, so the slot never points at a
    // pooled object, even when there is no new prefab.
    if (slot.WeaponInstance) pool.ReturnToPool(std::exchange(slot.WeaponInstance, nullptr));
    if (!slot.WeaponPrefab) return;

    slot.WeaponInstance = pool.GetFromPool(slot.WeaponPrefab);
    SceneObject& held = slot.WeaponInstance->Object();
    // Stays hidden until InitWeapon shows it. The pose and scale are reset because a pooled object
    // may still carry those of its last use.
    held.SetActive(false);
    held.SetParent(slot.Placeholder);
    held.SetLocalPose({});
    held.SetLocalScale(One);
}

// The list

void WeaponController::InitWeapon(int index) {
    // Has to come before GetWeapon, which overwrites currentWeapon. With an empty list GetWeapon
    // changes nothing, and the same weapon is taken up again.
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

void WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return;
    // The remainder wraps an index past the end: 3 in a list of 3 gives 0. Callers must not pass a
    // negative one.
    currentWeaponIndex = index % std::ssize(Weapons);
    currentWeapon = Weapons[currentWeaponIndex];
}

void WeaponController::GetWeapon(std::string_view name) {
    const auto named = [&](const Ref<Weapon>& weapon) { return weapon->Object().Name() == name; };
    // The end of the list wraps round to the first.
    GetWeapon(static_cast<int>(std::ranges::find_if(Weapons, named) - Weapons.begin()));
}

void WeaponController::SwitchWeapon(bool right) {
    const int count = static_cast<int>(Weapons.size());
    // A step left is count - 1 steps right, which keeps the index from going negative: from 0 in a
    // list of 3 it gives 2.
    if (count >= 2) InitWeapon(currentWeaponIndex + (right ? 1 : count - 1));
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype weapArchetype) {
    const auto found = std::ranges::find_if(Weapons, [&](const Ref<Weapon>& weapon) {
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        // A gun with neither loaded nor spare rounds is passed over, and the first match in the
        // list wins.
        return weapon->Archetype == weapArchetype && (!gun || gun->AmmoCount() > 0);
    });
    if (Weapons.size() < 2 || found == Weapons.end()) return false;
    InitWeapon(static_cast<int>(found - Weapons.begin()));
    return true;
}

void WeaponController::AddWeaponInList(Ref<Weapon> newWeapon) {
    // Keeps the list free of duplicates, so that one erase or search settles a weapon.
    if (!std::ranges::count(Weapons, newWeapon)) Weapons.push_back(newWeapon);
}

void WeaponController::RemoveWeaponFromList(Ref<Weapon> oldWeapon) {
    if (!std::ranges::count(Weapons, oldWeapon)) return;
    // Done while the old weapon is still listed, so that the change puts it away properly if it
    // was in hand.
    ActivateWeaponByType(WeaponArchetype::Melee);
    std::erase(Weapons, oldWeapon);
}

}  // namespace Game::Weapons
