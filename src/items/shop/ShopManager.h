#pragma once

#include "foundation/Single.h"
#include "items/shop/ShopIcons.h"
#include "platform/core/OrderedMap.h"

namespace Game::Shop {

class GameItem;

/// What the player owns, in two ledgers: one for the items that cost money, and one for those that cost gems. Every
/// change is stored at once. It starts the items and the loadout, so in a scene it comes after the hero has started.
class ShopManager final : public Component, public Single<ShopManager, IfMissing::Search> {
public:
    static constexpr std::string_view BoughtItemsKeys = "BoughtItemsKeys";
    static constexpr std::string_view BoughtItemsValues = "BoughtItemsValues";
    static constexpr std::string_view GemsBoughtItemsKeys = "GemsBoughtItemsKeys";
    static constexpr std::string_view GemsBoughtItemsValues = "GemsBoughtItemsValues";

    Shop::ShopIcons ShopIcons;

    static void Describe(Fields<ShopManager>& fields);

    /// The stored amounts stay, but are never read without their keys.
    static void ClearBoughtItems(bool coinsOnly);

    bool ItemIsBoughtAlredy(const GameItem& item);
    int ItemBoughtCount(const GameItem& item);
    int GetBoughtItemsAmount(int id, bool inGems);
    /// In the ledger of money.
    void SetBoughtItemValue(int id, int value);
    void DeleteFromBI(int id, bool fromGems);

    /// Adds a stack of the item, and equips it if that needs no question.
    void Give(GameItem& item, bool onBuy);
    /// Unless `equipOnly`, what is equipped in its place is taken off first.
    void Equip(GameItem& item, bool equipOnly);

private:
    /// Amounts by id.
    using Ledger = OrderedMap<int, int>;

    void OnCreated() override;
    void GiveFreeItems();

    /// Loads both on first use, so that nothing is ever saved over what has not been read.
    Ledger& LedgerOf(bool gems);
    void LoadBoughtItems();
    void SaveBoughtItems() const;

    // For scripts.
    void Grant(GameItem& item) { Give(item, /*onBuy=*/false); }

    Ledger boughtItemsCoins;
    Ledger boughtItemsGems;
    bool loaded = false;
};

}  // namespace Game::Shop
