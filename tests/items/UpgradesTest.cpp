/*
 * Checks the rules for spending upgrade points and the blink of the hero's health bar, both on the
 * hero of the Arena scene. The first test drives one upgrade element through the manager and reads
 * the outcome from the static progress managers, so its steps build on each other and their order
 * matters.
 */
#include "items/displays/StatBar.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/StatsManager.h"
#include "items/upgrades/UpgradeElement.h"
#include "items/upgrades/UpgradeManager.h"
#include "platform/ui/CanvasGroup.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "support/GameTest.h"

namespace Game {
namespace {

class UpgradesTest : public GameTest {
protected:
    UpgradesTest() { LoadScene("Arena"); }

    static Player& Hero() { return *PlayerManager::Instance()->Player(); }
};

TEST_F(UpgradesTest, APointNeedsTheLevelAndRoomAndRefillsTheHero) {
    SceneObject& screen = Build(R"({"UpgradeManager": {"LevelPerStatLevel": [1, 3, 5, 7, 9]},
                                    "UpgradeElement": {"stat": "Health"}})");
    const auto spendAll = [&] {
        // Seven tries are more than the five gates, so the loop ends because upgrades are refused
        // and not because it ran out of tries.
        for (int i = 0; i < 7; ++i) screen.Require<UpgradeManager>().Upgrade(screen.Require<UpgradeElement>());
        return std::pair(StatsManager::GetStat(StatsList::Health), PlayerInfoManager::UpgradePoints());
    };
    EXPECT_EQ(spendAll(), std::pair(0, 0));

    Hero().Health->Set(1);
    Hero().stats->stamina->Set(1);
    PlayerInfoManager::SetUpgradePoints(8);
    PlayerInfoManager::SetLevel(4);
    // Level 4 passes the gates 1 and 3 but not 5, so two of the eight points are spent and six
    // stay.
    EXPECT_EQ(spendAll(), std::pair(2, 6));
    EXPECT_EQ(std::pair(Hero().Health->Current, Hero().stats->stamina->Current), std::pair(165.f, 100.f));

    PlayerInfoManager::SetLevel(9);
    EXPECT_EQ(spendAll(), std::pair(5, 3));
    PlayerInfoManager::SetLevel(4);
    EXPECT_EQ(spendAll(), std::pair(5, 3)) << "there is no gate for a sixth point";
}

TEST_F(UpgradesTest, ABarThatIsHitWhileHiddenBlinksWhenItIsShown) {
    StatBar& bar = Hero().Health->StatDisplay->Require<StatBar>();
    const CanvasGroup& flash = bar.Object().FindChild("Flash")->Require<CanvasGroup>();
    bar.fillAmountPercent = 0.8f;
    bar.Object().SetActive(false);
    Hero().Health->Change(-75);
    EXPECT_FLOAT_EQ(bar.Slider()->Value(), 0.2f);

    bar.Object().SetActive(true);
    Play(0.1);
    EXPECT_GT(flash.Alpha, 0.3f);
    // By now 0.7 s have passed since the bar was shown, and the blink must have died out
    // completely.
    Play(0.6);
    EXPECT_EQ(flash.Alpha, 0);
}

}  // namespace
}  // namespace Game
