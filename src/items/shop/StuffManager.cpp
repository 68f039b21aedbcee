/*
 * Applies items to the player. Init restores the stored loadout and equips its weapons; later,
 * EquipItem takes one item at a time and chooses what to do by its concrete type. Weapons go to
 * the default weapon controller and ammunition to AmmoManager. The current loadout is the shared
 * record of what is worn, and ProceedWeapon consults it to tell whether a weapon is on already.
 */
#include "items/shop/StuffManager.h"

#include "items/shop/PlayerStoreProfile.h"
#include "items/tree/GameItemAmmo.h"
#include "items/tree/GameItemWeapon.h"
#include "items/tree/ItemsManager.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "weapons/WeaponController.h"
#include "weapons/ammo/AmmoManager.h"

namespace Game::Shop {
namespace {

// The weapon template decides the type of slot; the result is WeaponSet::NoSlot when none of that
// type is empty.
int FreeSlotFor(const GameItemWeapon& item, const WeaponController& holder) {
    return holder.WeaponSet.GetEmptySlotOfTypeInt(WeaponController::GetTargetSlot(*item.Weapon));
}

}  // namespace

void StuffManager::Init() {
    ReplaceInstance();
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::EquipAll() {
    WeaponController& holder = *PlayerManager::Instance()->DefaultWeaponController();
    // A copy, because equipping writes to it.
    for (const auto weapons = PlayerStoreProfile::CurrentLoadout().Weapons; const auto& [key, id] : weapons) {
        // ItemsManager must be initialised by now. An id with no weapon behind it, such as the 0
        // of an empty slot, is skipped.
        const Ref<GameItemWeapon> item = ItemsManager::Instance()->GetItem(id).As<GameItemWeapon>();
        if (item) holder.EquipWeapon(*item, Loadout::WeaponSlotFromKey(key), /*temporary=*/false);
    }
}

// A bought weapon qualifies even with its slots full. One that is merely given needs a free slot
// on the current controller, and other kinds of item do not qualify.
bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) const {
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
    if (!weapon) return false;
    return onBuy || FreeSlotFor(*weapon, *PlayerManager::Instance()->WeaponController()) != WeaponSet::NoSlot;
}

void StuffManager::EquipItem(GameItem& item, bool equipOnly) {
    if (const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item)) {
        ProceedWeapon(*weapon, equipOnly);
    } else if (const auto* ammo = dynamic_cast<const GameItemAmmo*>(&item)) {
        AmmoManager::Instance()->UpdateAmmo(ammo->AmmoType);
    } else {
        Log::Error("Unknown item type");
    }
    // Reached for an unknown type as well: the error is logged, but the stats are still updated
    // and the loadout saved.
    PlayerManager::Instance()->DefaulPlayer()->UpdateStats(/*resetCurrent=*/false);
    PlayerStoreProfile::SaveLoadout();
}

// Acts as a switch when equipOnly is false: a weapon that is not worn is put on, and one that is
// worn is taken off. With equipOnly, a worn weapon is left as it is.
void StuffManager::ProceedWeapon(const GameItemWeapon& item, bool equipOnly) {
    WeaponController& holder = *PlayerManager::Instance()->DefaultWeaponController();
    const auto& weapons = PlayerStoreProfile::CurrentLoadout().Weapons;
    const auto worn = std::ranges::find_if(weapons, [&](const auto& entry) { return entry.second == item.ID; });
    if (worn == weapons.end()) {
        holder.EquipWeapon(item, FreeSlotFor(item, holder), /*temporary=*/false);
    } else if (!equipOnly) {
        // The iterator points into the live loadout, so its key is read before the call and must
        // not be used after it.
        holder.UnEquipWeapon(Loadout::WeaponSlotFromKey(worn->first));
    }
}

}  // namespace Game::Shop
