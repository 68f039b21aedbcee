/*
 * Derives a pack's ownership, availability and price from its entries. The price starts from the
 * pack's own or from the sum of its entries, then loses the day's discount and after that the
 * pack's.
 */
#include "items/tree/GameItemPack.h"

#include "items/shop/SalesManager.h"

namespace Game::Shop {
namespace {

/// The stack rule alone would also count out a single item that was never bought.
bool IsExhausted(const Ref<GameItem>& entry) {
    return entry->BoughtAlready() && !entry->CanBuyOneMore();
}

std::int64_t Discounted(std::int64_t price, int percent) {
    // The discount is cut to a whole number, so the price leans upward: 99 at 10 percent loses 9
    // and becomes 90.
    return price - price * percent / 100;
}

}  // namespace

void GameItemPack::Describe(Fields<GameItemPack>& fields) {
    fields.Extends<GameItem>();
    fields.Add("Sale", &GameItemPack::Sale);
    fields.Add("PackedItems", &GameItemPack::PackedItems);
    fields.Add("DeductBoughtItems", &GameItemPack::DeductBoughtItems);
}

// True for a pack without entries. For the same reason, CanBuyOneMore is false for one.
bool GameItemPack::BoughtAlready() const {
    return std::ranges::all_of(PackedItems, [](const Ref<GameItem>& entry) { return entry->BoughtAlready(); });
}

bool GameItemPack::CanBuyOneMore() const {
    return GameItem::CanBuyOneMore() && !std::ranges::all_of(PackedItems, IsExhausted);
}

// Entries at 100 and 50, with 10 percent off for the day and sale20, cost 150, then 135, then 108.
// Entries bring their own discounts into the sum.
int GameItemPack::GetPrice() {
    std::int64_t sum = 0;
    for (const Ref<GameItem>& entry : PackedItems) {
        if (!DeductBoughtItems || !IsExhausted(entry)) sum += entry->GetPrice();
    }
    std::int64_t price =
        Discounted(ShopVariables.price > 0 ? ShopVariables.price : sum, TruncateToInt(SalesManager::GetSale(ID)));
    // The value of sale0 is 1, so without this test it would take 1 percent off.
    if (Sale != Sales::sale0) price = Discounted(price, static_cast<int>(Sale));
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

}  // namespace Game::Shop
