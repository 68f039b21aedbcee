#include "items/shop/ShopManager.h"

#include "foundation/profile/BaseProfile.h"

namespace Game::Shop {

void ShopManager::ClearBoughtItems(bool coinsOnly) {
    BaseProfile::ClearArray(BoughtItemsKeys);
    if (!coinsOnly) BaseProfile::ClearArray(GemsBoughtItemsKeys);
}

}  // namespace Game::Shop
