#pragma once

#include "foundation/Single.h"

namespace Game::Shop {

/// What the player owns, and the buying of more.
class ShopManager final : public Component, public Single<ShopManager, IfMissing::Search> {
public:
    static constexpr std::string_view BoughtItemsKeys = "BoughtItemsKeys";
    static constexpr std::string_view GemsBoughtItemsKeys = "GemsBoughtItemsKeys";

    /// The stored amounts stay, but are never read without their keys.
    static void ClearBoughtItems(bool coinsOnly);
};

}  // namespace Game::Shop
