/*
 * Builds small item trees from JSON and checks how items are registered, priced and limited.
 * Prices combine an item's own data with the shared table of current sales, and what can still be
 * bought depends on what the shop has given and on the player's stored values. Negative IDs are
 * used for the items made here.
 */
#include "items/progress/PlayerInfoManager.h"
#include "items/shop/SalesManager.h"
#include "items/shop/ShopManager.h"
#include "items/tree/GameItemBonus.h"
#include "items/tree/GameItemPack.h"
#include "items/tree/GameItemWeapon.h"
#include "items/tree/ItemsManager.h"
#include "player/PlayerTest.h"

namespace Game::Shop {
namespace {

class ItemTreeTest : public PlayerTest {};

TEST_F(ItemTreeTest, TheRegistryTakesActiveItemsAndTellsEqualIdsApart) {
    SceneObject& tree = Build(R"({"ItemsManager": {},
        "/First": {"GameItem": {"ID": -1}, "/Twin": {"GameItem": {"ID": -1}}},
        "/Off": {"active": false, "GameItem": {"ID": -2}},
        "/Gun": {"MeleeWeapon": {"Damage": 500}, "GameItemWeapon": {"ID": -3, "Weapon": "."}}})");
    ItemsManager& registry = tree.Require<ItemsManager>();
    registry.Init();
    // The twin was built with the ID of its parent. The registry gives it another, so it must be
    // looked up by the ID it holds after Init.
    const Ref<GameItem> twin = tree.FindChild("First/Twin")->Get<GameItem>();
    EXPECT_EQ(registry.GetItem(-1)->Object().Name(), "First");
    EXPECT_EQ(registry.GetItem(twin->ID), twin);
    EXPECT_FALSE(registry.GetItem(-2));
    // A weapon with 500 damage raises the shared maximum only to its cap of 300.
    EXPECT_EQ(GameItemWeapon::maxDamage, 300);
}

TEST_F(ItemTreeTest, SalePricesRoundTiesToEven) {
    GameItem& item = Build(R"({"GameItem": {"ID": -1}})").Require<GameItem>();
    // 15 less 10 percent is 13.5 and becomes 14, while 25 less 10 percent is 22.5 and becomes 22.
    // The last price is above 2^24 and odd, so a float could not hold it exactly.
    for (const auto& [price, sale, cost] :
         {std::array{15, 10, 14}, {25, 10, 22}, {45, 30, 32}, {5, 10, 4}, {100, 20, 80}, {20'000'001, 0, 20'000'001}}) {
        item.ShopVariables.price = price;
        (*SalesManager::currentSales)[item.ID] = sale;
        EXPECT_EQ(item.GetPrice(), cost) << price;
    }
}

TEST_F(ItemTreeTest, APackDeductsOnlyWhatIsOwned) {
    GameItemPack& pack = Build(R"({
        "GameItemPack": {"ID": -1, "ShopVariables": {"MaxAmount": 0}, "Sale": "sale10", "DeductBoughtItems": true,
                         "PackedItems": ["Dear", "Cheap"]},
        "/Dear": {"GameItem": {"ID": -2, "ShopVariables": {"price": 100}}},
        "/Cheap": {"GameItem": {"ID": -3, "ShopVariables": {"price": 50}}}})")
                             .Require<GameItemPack>();
    (*SalesManager::currentSales)[pack.ID] = 20;
    // Both sales apply one after the other: 150 less 10 percent is 135, and less 20 percent is
    // 108. With the dear item owned, 50 becomes 45 and then 36.
    EXPECT_EQ(pack.GetPrice(), 108);

    ShopManager::Instance()->Give(*pack.PackedItems[0], false);
    EXPECT_EQ(pack.GetPrice(), 36);
    EXPECT_TRUE(pack.CanBuyOneMore());
    EXPECT_FALSE(pack.BoughtAlready());

    // The pack counts as bought only once every item in it is owned; until then it can still be
    // purchased for the remainder.
    ShopManager::Instance()->Give(*pack.PackedItems[1], false);
    EXPECT_EQ(pack.GetPrice(), 0);
    EXPECT_FALSE(pack.CanBuyOneMore());
    EXPECT_TRUE(pack.BoughtAlready());
}

TEST_F(ItemTreeTest, ABonusCannotBeBoughtPastItsLimit) {
    GameItemBonus& bonus = Build(R"({"GameItemBonus": {"BonusValue": 3}})").Require<GameItemBonus>();
    for (const int level : {2, 3}) {
        PlayerInfoManager::SetVipLevel(level);
        EXPECT_EQ(bonus.CanBeBought(), level == 2);
    }
    bonus.BonusType = BonusTypes::Money;
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue - 10);
    // Ten fills the purse exactly to its maximum and is allowed; one more would pass it.
    for (const int value : {10, 11, 1'000'000}) {
        bonus.BonusValue = value;
        EXPECT_EQ(bonus.CanBeBought(), value == 10) << value;
    }
}

}  // namespace
}  // namespace Game::Shop
