#pragma once

#include "foundation/Single.h"
#include "items/shop/Loadout.h"

namespace Game::Shop {

/// What the player has equipped.
class PlayerStoreProfile final : public Component, public Single<PlayerStoreProfile> {
public:
    static constexpr std::string_view LoadoutSavingKey = "Loadout";

    /// The one that all equipping changes.
    static Loadout& CurrentLoadout();
    /// Replaces it with the stored one, or with a new one.
    static void LoadLoadout();
    static void SaveLoadout();
    static void ClearLoadout();
    /// Whether a save of an older version owns the weapon.
    static bool GetOldWeapon(std::string_view weaponName);
};

}  // namespace Game::Shop
