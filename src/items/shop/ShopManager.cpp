/*
 * Keeps two ownership ledgers and starts the shop around them. A ledger maps an item's id to an
 * amount; in the profile it is split into an array of ids and an array of amounts, paired by
 * index. LedgerOf picks the ledger by the item's gemPrice, and loads both the first time that
 * either is asked for. An item is gained through Give, which updates the ledger, equips through
 * StuffManager where that applies, calls the item's OnBuy and saves.
 */
#include "items/shop/ShopManager.h"

#include "foundation/profile/BaseProfile.h"
#include "items/shop/StuffManager.h"
#include "items/tree/ItemsManager.h"
#include "platform/render/flat/Sprite.h"
#include "weapons/WeaponController.h"

namespace Game::Shop {
namespace {

/// In a damaged save, an id without an amount is still owned, and of a repeated id the last counts.
OrderedMap<int, int> ReadLedger(std::string_view idsKey, std::string_view amountsKey) {
    const std::vector<int> ids = BaseProfile::ResolveArray<int>(idsKey);
    const std::vector<int> amounts = BaseProfile::ResolveArray<int>(amountsKey);
    OrderedMap<int, int> ledger;
    // Ids 7, 9, 7 with amounts 1, 2 leave 9 with 2 but 7 with 0: its second entry has no amount,
    // and replaces the first.
    for (size_t i = 0; i < ids.size(); ++i) ledger[ids[i]] = i < amounts.size() ? amounts[i] : 0;
    return ledger;
}

void WriteLedger(const OrderedMap<int, int>& ledger, std::string_view idsKey, std::string_view amountsKey) {
    std::vector<int> ids, amounts;
    for (const auto& [id, amount] : ledger) {
        ids.push_back(id);
        amounts.push_back(amount);
    }
    BaseProfile::StoreArray(ids, idsKey);
    BaseProfile::StoreArray(amounts, amountsKey);
}

}  // namespace

void ShopIcons::Describe(Fields<ShopIcons>& fields) {
    fields.Add("LockedSlotSprite", &ShopIcons::LockedSlotSprite);
}

void ShopManager::Describe(Fields<ShopManager>& fields) {
    fields.Add("ShopIcons", &ShopManager::ShopIcons);
    // Scripts that call Give reach Grant, which passes onBuy as false: without InstantEquip, a
    // weapon is then equipped only if a slot is free.
    fields.Method("Give", &ShopManager::Grant);
}

void ShopManager::OnCreated() {
    ReplaceInstance();
    // The items come first, because StuffManager looks up the loadout's ids among them. The free
    // items come last, because giving one may equip it, which needs the loadout loaded.
    ItemsManager::Instance()->Init();
    StuffManager::Instance()->Init();
    GiveFreeItems();
}

void ShopManager::GiveFreeItems() {
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        if (!item->ShopVariables.isDivision && item->IsFree() && !ItemIsBoughtAlredy(*item)) Grant(*item);
    }
}

void ShopManager::Give(GameItem& item, bool onBuy) {
    const ShopVariables& terms = item.ShopVariables;
    // Only a limit of 1 is enforced here. A higher one is tested by CanBuyOneMore, which Give does
    // not call.
    if (terms.MaxAmount == 1 && ItemIsBoughtAlredy(item)) return;
    int& amount = LedgerOf(terms.gemPrice)[item.ID];
    // Summed in 64 bits, because an int could overflow before the clamp.
    amount = ClampToInt(std::int64_t{amount} + terms.PerStackAmount);

    StuffManager& stuff = *StuffManager::Instance();
    if (terms.InstantEquip || stuff.CanEquipInstantly(item, onBuy)) Equip(item, /*equipOnly=*/true);
    item.OnBuy();
    SaveBoughtItems();
}

void ShopManager::Equip(GameItem& item, bool equipOnly) {
    StuffManager::Instance()->EquipItem(item, equipOnly);
}

// The ledgers

bool ShopManager::ItemIsBoughtAlredy(const GameItem& item) {
    // The id alone counts, whatever its amount: after SetBoughtItemValue with 0 the item is still
    // owned, while DeleteFromBI removes it.
    return LedgerOf(item.ShopVariables.gemPrice).Contains(item.ID);
}

int ShopManager::ItemBoughtCount(const GameItem& item) {
    return GetBoughtItemsAmount(item.ID, item.ShopVariables.gemPrice);
}

int ShopManager::GetBoughtItemsAmount(int id, bool inGems) {
    const int* amount = LedgerOf(inGems).Find(id);
    return amount ? *amount : 0;
}

void ShopManager::SetBoughtItemValue(int id, int value) {
    LedgerOf(/*gems=*/false)[id] = value;
    SaveBoughtItems();
}

void ShopManager::DeleteFromBI(int id, bool fromGems) {
    LedgerOf(fromGems).Remove(id);
    SaveBoughtItems();
}

ShopManager::Ledger& ShopManager::LedgerOf(bool gems) {
    if (!std::exchange(loaded, true)) LoadBoughtItems();
    return gems ? boughtItemsGems : boughtItemsCoins;
}

void ShopManager::LoadBoughtItems() {
    boughtItemsCoins = ReadLedger(BoughtItemsKeys, BoughtItemsValues);
    boughtItemsGems = ReadLedger(GemsBoughtItemsKeys, GemsBoughtItemsValues);
}

// Writes both ledgers as they stand in memory and does not load them, so a caller must have gone
// through LedgerOf first.
void ShopManager::SaveBoughtItems() const {
    WriteLedger(boughtItemsCoins, BoughtItemsKeys, BoughtItemsValues);
    WriteLedger(boughtItemsGems, GemsBoughtItemsKeys, GemsBoughtItemsValues);
}

void ShopManager::ClearBoughtItems(bool coinsOnly) {
    BaseProfile::ClearArray(BoughtItemsKeys);
    if (!coinsOnly) BaseProfile::ClearArray(GemsBoughtItemsKeys);
}

}  // namespace Game::Shop
