#include "items/shop/ShopManager.h"
#include "items/tree/GameItem.h"
#include "player/PlayerTest.h"
#include "weapons/WeaponController.h"

namespace Game {
namespace {

using Shop::GameItem;
using Shop::ShopManager;

class LockedSlotTest : public PlayerTest {
protected:
    /// The item that unlocks a slot, which is paid for in gems.
    GameItem& Key() {
        return Build(R"({"GameItem": {"ID": -1, "ShopVariables": {"gemPrice": true}}})").Require<GameItem>();
    }

    static void SetBought(GameItem& key, bool bought) {
        ShopManager& shop = *ShopManager::Instance();
        shop.DeleteFromBI(key.ID, /*fromGems=*/true);
        if (bought) shop.Give(key, /*onBuy=*/false);
    }
};

TEST_F(LockedSlotTest, TheSearchForAFreeSlotPassesOverAUniversalOneThatIsNotBought) {
    using enum WeaponSlotTypes;
    GameItem& key = Key();
    const Ref<Weapon> gun = Spawn("Fists").Get<Weapon>();
    struct Case {
        bool bought, filled;
        int found;
    };
    for (const auto [bought, filled, found] : {Case{false, false, 3}, {true, false, 2}, {true, true, 3}}) {
        SetBought(key, bought);
        WeaponSet set{.Slots = {{None}, {Melee}, {Universal, filled ? gun : nullptr}, {Main}}};
        set.Slots[2].BuyToUnlock = key;
        EXPECT_EQ(set.GetEmptySlotOfTypeInt(Main), found) << bought << filled;
        EXPECT_EQ(set.Slots[2].Available(), bought);
    }
}

}  // namespace
}  // namespace Game
