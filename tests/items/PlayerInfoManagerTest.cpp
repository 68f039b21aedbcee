/*
 * Checks the player's stored numbers: their limits, the VIP bonus, when they are written, who
 * hears of changes, and what a reset keeps. Values live in the manager and reach the profile's
 * store later, so the tests compare the two. The manager lasts through scene changes, while its
 * listeners do not.
 */
#include "items/progress/PlayerInfoManager.h"

#include "foundation/profile/BaseProfile.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using Type = PlayerInfoType;
using testing::ElementsAre;

constexpr int Highest = std::numeric_limits<int>::max();
constexpr int Lowest = std::numeric_limits<int>::min();

class PlayerInfoManagerTest : public GameTest {
protected:
    PlayerInfoManagerTest() {
        // Must come before the scene is loaded, so that Relaunch finds the values written here.
        // The menu is replaced by a scene with only the lasting managers, which makes loading it a
        // cheap scene change.
        KeepStore();
        WriteContent({{"interface/menu/Menu.scene.json", R"({"/Managers": {"extends": "LastingManagers"}})"}});
        LoadScene("Menu");
        values = PlayerInfoManager::Instance();
    }

    // Reads the store and not the manager, so it shows only what has really been written.
    static int StoredMoney() { return BaseProfile::GetValue<int>("MoneyPlayerInfo"); }

    Ref<PlayerInfoManager> values;
};

TEST_F(PlayerInfoManagerTest, NothingOverflowsItsLimits) {
    PlayerInfoManager::SetLevel(80);
    EXPECT_EQ(PlayerInfoManager::Level(), 66);
    PlayerInfoManager::SetLevel(Lowest);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);

    PlayerInfoManager::SetVipLevel(10);
    PlayerInfoManager::SetMoney(5);
    // 5 plus the largest int does not fit in an int. The sum must stop at the maximum instead of
    // wrapping round to a negative amount.
    values->ChangeInfoValue(Type::Money, Highest, true);
    EXPECT_TRUE(values->IsReachedMaximumValue(Type::Money));
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 1'000'000);

    PlayerInfoManager::SetTotalReceivedMoney(0);
    // A loss must not count as received, even where the difference itself is too large for an int.
    PlayerInfoManager::SetMoney(Lowest);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 0);
    values->AddSpendMoney(5);
    values->AddSpendMoney(Highest);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 1'000'000);
}

TEST_F(PlayerInfoManagerTest, TheVipBonusDependsOnTheValue) {
    PlayerInfoManager::SetVipLevel(3);
    // At VIP level 3 money gains 30 percent and experience 60, while a running total gains
    // nothing.
    EXPECT_EQ(values->GetAmountWithVipBonus(Type::Money, 100), 130);
    EXPECT_EQ(values->GetAmountWithVipBonus(Type::Experience, 100), 160);
    EXPECT_EQ(values->GetAmountWithVipBonus(Type::Gems, 50), 51);
    EXPECT_EQ(values->GetAmountWithVipBonus(Type::TotalSpentMoney, 100), 100);
}

TEST_F(PlayerInfoManagerTest, SmallChangesWaitForTheSaveStepASceneChangeOrAQuit) {
    // 999 stays in memory; one more brings the unsaved change to 1000, and the value is written.
    values->ChangeInfoValue(Type::Money, 999);
    EXPECT_EQ(StoredMoney(), 0);
    values->ChangeInfoValue(Type::Money, 1);
    EXPECT_EQ(StoredMoney(), 1000);

    values->ChangeInfoValue(Type::Money, 1);
    // A change of 1 is far below the save step, so only the scene change can have written it. The
    // quit in Relaunch does the same for the next one.
    LoadScene("Menu");
    EXPECT_EQ(StoredMoney(), 1001);
    values->ChangeInfoValue(Type::Money, 1);
    Relaunch();
    EXPECT_EQ(PlayerInfoManager::Money(), 1002);
}

TEST_F(PlayerInfoManagerTest, ListenersEndWithTheSceneAndTotalsCountGainsOnce) {
    std::vector<int> heard;
    values->AddOnValueChangedEvent(Type::Gems, [&](int gems) { heard.push_back(gems); });
    values->ChangeInfoValue(Type::Gems, 10);
    values->ChangeInfoValue(Type::Gems, -4);
    LoadScene("Menu");
    values->ChangeInfoValue(Type::Gems, 5);
    // The third change, to 11, is not heard, because the scene that the listener belonged to has
    // ended.
    EXPECT_THAT(heard, ElementsAre(10, 6));
    // Only gains count: 10 + 5, with the loss of 4 left out.
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 15);
}

TEST_F(PlayerInfoManagerTest, AResetGivesBackEveryGemEverReceived) {
    PlayerInfoManager::SetMoney(5000);
    PlayerInfoManager::SetGems(100);
    PlayerInfoManager::SetGems(40);
    PlayerInfoManager::ClearPlayerInfo();
    // 100 gems were received and 60 of them spent; the reset returns all 100. Money goes to zero,
    // but its received total stays.
    EXPECT_EQ(PlayerInfoManager::Gems(), 100);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 5000);
}

}  // namespace
}  // namespace Game
