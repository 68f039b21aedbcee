#pragma once

#include "foundation/Single.h"
#include "platform/core/OrderedMap.h"

namespace Game::Shop {

/// The day's discounts.
class SalesManager final : public Component, public Single<SalesManager, IfMissing::Search> {
public:
    /// Percent, by the id of the item.
    static inline PerEngine<OrderedMap<int, int>> currentSales;

    /// Percent; 0 for an item that is not on sale.
    static float GetSale(int itemID) {
        const int* percent = currentSales->Find(itemID);
        return percent ? static_cast<float>(*percent) : 0;
    }
};

}  // namespace Game::Shop
