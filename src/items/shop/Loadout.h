#pragma once

#include <array>
#include <string>

#include "platform/core/OrderedMap.h"

namespace Game::Shop {

/// What the hero wears and carries, as the ids of items; 0 is an empty slot. It is stored whole.
struct Loadout {
    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";

    Platform::OrderedMap<std::string, int> Weapons;
    Platform::OrderedMap<std::string, int> Skin;
    std::array<int, 3> ActiveSuperpowers{};
    std::array<int, 5> PasiveSuperpowers{};

    Loadout();

    static void DescribeStored(auto& fields) {
        fields.Add("Weapons", &Loadout::Weapons);
        fields.Add("Skin", &Loadout::Skin);
        fields.Add("ActiveSuperpowers", &Loadout::ActiveSuperpowers);
        fields.Add("PasiveSuperpowers", &Loadout::PasiveSuperpowers);
    }

    static std::string KeyFromWeaponSlot(int slotIndex);
    /// -1 for a key that names no slot.
    static int WeaponSlotFromKey(std::string_view key);

    /// The slot's entry, which is made if need be.
    int& WeaponIn(int slotIndex) { return Weapons[KeyFromWeaponSlot(slotIndex)]; }
};

}  // namespace Game::Shop
