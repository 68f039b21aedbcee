#pragma once

#include "weapons/Weapon.h"

namespace Game::Shop {
class GameItem;
}

namespace Game::Weapons {

/// A place for one of the player's weapons.
struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    Ref<Weapon> WeaponPrefab;         ///< a template; none while the slot is empty
    Ref<Weapon> WeaponInstance;       ///< its copy, inactive until it is chosen
    Ref<SceneObject> Placeholder;     ///< the copy's parent
    Ref<Shop::GameItem> BuyToUnlock;  ///< must be owned before the slot can be used; none for one that always can

    static void Describe(Fields<WeaponSlot>& fields);

    /// It needs no item, or the shop has it.
    bool Available() const;
};

/// The type of slot that takes a weapon of this type.
WeaponSlotTypes SlotTypeFor(WeaponTypes type);

/// The player's slots, in the order shown. The first holds a ready instance named "Fists", and the second is for melee.
struct WeaponSet {
    static constexpr int NoSlot = -1;

    std::vector<WeaponSlot> Slots;
    bool Locked = false;  ///< the weapon in hand and those in the slots cannot be changed

    static void Describe(Fields<WeaponSet>& fields);

    /// The slot's template; none also for an index that is out of range.
    Ref<Weapon> WeaponInSlot(int slotIndex) const;
    bool SlotIsEmpty(int slotIndex) const { return !WeaponInSlot(slotIndex); }

    // These three want exactly that type, and give NoSlot or null when there is no such slot.
    int FirstSlotOfType(WeaponSlotTypes wantedType) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes wantedType);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes wantedType);
    /// The first empty slot that accepts the type, which a universal one does too, and that can already be used.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes wantedType) const;
};

}  // namespace Game::Weapons
