/*
 * Finds places for weapons: a weapon type maps to a slot type, and the searches take the first
 * slot from the front of Slots that fits. They share one index search, whose NoSlot becomes null
 * for the callers that want the slot itself. A slot counts as empty by its WeaponPrefab alone,
 * whatever its WeaponInstance holds. None of the searches looks at Locked.
 */
#include "weapons/WeaponSet.h"

#include "items/shop/ShopManager.h"
#include "items/tree/GameItem.h"

namespace Game::Weapons {
namespace {

int FirstWhere(const std::vector<WeaponSlot>& slots, FunctionRef<bool(const WeaponSlot&)> fits) {
    const auto found = std::ranges::find_if(slots, fits);
    return found == slots.end() ? WeaponSet::NoSlot : static_cast<int>(found - slots.begin());
}

// Points into the vector's own storage, so the result holds only until Slots grows or is replaced.
WeaponSlot* SlotAt(std::vector<WeaponSlot>& slots, int index) {
    return index == WeaponSet::NoSlot ? nullptr : &slots[index];
}

}  // namespace

void WeaponSlot::Describe(Fields<WeaponSlot>& fields) {
    fields.Add("WeaponSlotType", &WeaponSlot::WeaponSlotType);
    fields.Add("WeaponPrefab", &WeaponSlot::WeaponPrefab);
    fields.Add("WeaponInstance", &WeaponSlot::WeaponInstance);
    fields.Add("Placeholder", &WeaponSlot::Placeholder);
    fields.Add("BuyToUnlock", &WeaponSlot::BuyToUnlock);
}

// Asks the shop anew on each call, so a slot opens without being told once its item is owned.
bool WeaponSlot::Available() const {
    return !BuyToUnlock || Shop::ShopManager::Instance()->ItemIsBoughtAlredy(*BuyToUnlock);
}

void WeaponSet::Describe(Fields<WeaponSet>& fields) {
    fields.Add("Slots", &WeaponSet::Slots);
    fields.Add("Locked", &WeaponSet::Locked);
}

WeaponSlotTypes SlotTypeFor(WeaponTypes type) {
    switch (type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    // Each enumerator has its case above, so only a value outside the enum gets here.
    return WeaponSlotTypes::Universal;
}

Ref<Weapon> WeaponSet::WeaponInSlot(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < std::ssize(Slots) ? Slots[slotIndex].WeaponPrefab : nullptr;
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes wantedType) const {
    return FirstWhere(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == wantedType; });
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes wantedType) {
    return SlotAt(Slots, FirstSlotOfType(wantedType));
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes wantedType) {
    const auto fits = [&](const WeaponSlot& slot) { return slot.WeaponSlotType == wantedType && !slot.WeaponPrefab; };
    return SlotAt(Slots, FirstWhere(Slots, fits));
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes wantedType) const {
    // The order of the slots decides, not how closely they match: with an empty universal slot at
    // 2 and an empty Main one at 3, a request for Main gives 2.
    return FirstWhere(Slots, [&](const WeaponSlot& slot) {
        const bool accepts = slot.WeaponSlotType == wantedType || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        return accepts && slot.Available() && !slot.WeaponPrefab;
    });
}

}  // namespace Game::Weapons
