/*
 * Checks weapon slots that must be bought, first as the search for a free slot sees them and then
 * as the cards of the panel show them. Key builds the shop item that unlocks a slot, and SetBought
 * records or withdraws its purchase. A slot is tied to the item through BuyToUnlock, after which
 * its state follows the purchase.
 */
#include "items/shop/ShopManager.h"
#include "items/tree/GameItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/PlayerTest.h"
#include "weapons/WeaponController.h"
#include "weapons/panel/ChooseWeaponPanel.h"
#include "weapons/panel/UIWeaponHelper.h"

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
        // The purchase is removed in both cases, so the outcome does not depend on what an earlier
        // call left behind.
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
    // The universal slot at index 2 is found only when it is bought and empty; in the other two
    // cases the search goes on to the main slot at index 3.
    for (const auto [bought, filled, found] : {Case{false, false, 3}, {true, false, 2}, {true, true, 3}}) {
        SetBought(key, bought);
        WeaponSet set{.Slots = {{None}, {Melee}, {Universal, filled ? gun : nullptr}, {Main}}};
        set.Slots[2].BuyToUnlock = key;
        EXPECT_EQ(set.GetEmptySlotOfTypeInt(Main), found) << bought << filled;
        EXPECT_EQ(set.Slots[2].Available(), bought);
    }
}

TEST_F(LockedSlotTest, AnEmptySlotShowsTheLockAndCanBePressedOnlyUntilItIsBought) {
    WeaponController& hand = *Heroes().WeaponController();
    const int spare = static_cast<int>(hand.WeaponSet.Slots.size()) - 1;
    // The test relies on the last slot being empty, since a slot with a weapon in it would show
    // that weapon.
    ASSERT_TRUE(hand.WeaponSet.SlotIsEmpty(spare));
    GameItem& key = Key();
    hand.WeaponSet.Slots[spare].BuyToUnlock = key;
    ChooseWeaponPanel& panel = *WeaponManager::Instance()->chooseWeaponPanel;
    // The card is looked up again after each opening, by the slot it stands for; if none matches,
    // the reference is empty.
    const auto openCard = [&] {
        panel.OpenPanel();
        for (const Ref<UIWeaponHelper>& card : FindAllInScene<UIWeaponHelper>()) {
            if (card->RelatedSlotIndex == spare) return card;
        }
        return Ref<UIWeaponHelper>();
    };

    const Asset<Sprite> lock = ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    // Were the lock sprite unset, an icon that is also unset would equal it and the comparison
    // below would prove nothing.
    ASSERT_TRUE(lock);
    SetBought(key, false);
    const Ref<UIWeaponHelper> locked = openCard();
    EXPECT_TRUE(locked->SlotIsLocked());
    EXPECT_TRUE(locked->Button->Interactable);
    EXPECT_EQ(locked->WeaponIcon->Sprite, lock);
    EXPECT_TRUE(locked->WaterMark->IsActiveSelf());
    // Slots are not for sale yet, so the press leaves the panel open and the fists in hand.
    const Ref<Weapon> held = hand.CurrentWeapon();
    locked->OnClick();
    EXPECT_EQ(hand.CurrentWeapon(), held);
    EXPECT_TRUE(panel.Object().IsActive());
    panel.ClosePanel();

    // The panel is closed during the purchase, so the card takes its new state when it is opened
    // again.
    SetBought(key, true);
    const Ref<UIWeaponHelper> open = openCard();
    EXPECT_FALSE(open->SlotIsLocked());
    EXPECT_FALSE(open->Button->Interactable);
    EXPECT_EQ(open->WeaponIcon->Sprite, open->EmptySlotIcon);
    // The two sprites must differ, or the check before this one could not tell an open slot from a
    // locked one.
    EXPECT_NE(open->EmptySlotIcon, lock);
    EXPECT_TRUE(open->WaterMark->IsActiveSelf());
    panel.ClosePanel();
}

}  // namespace
}  // namespace Game
