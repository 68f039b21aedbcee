#include "items/shop/PlayerStoreProfile.h"

#include "foundation/profile/BaseProfile.h"

namespace Game::Shop {

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(LoadoutSavingKey);
}

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) {
    return BaseProfile::ResolveValue(weaponName, false);
}

}  // namespace Game::Shop
