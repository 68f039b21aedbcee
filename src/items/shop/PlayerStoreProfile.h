#pragma once

#include "foundation/Single.h"

namespace Game::Shop {

/// What the player has equipped.
class PlayerStoreProfile final : public Component, public Single<PlayerStoreProfile> {
public:
    static constexpr std::string_view LoadoutSavingKey = "Loadout";

    static void ClearLoadout();
    /// Whether a save of an older version owns the weapon.
    static bool GetOldWeapon(std::string_view weaponName);
};

}  // namespace Game::Shop
