/*
 * Checks how experience turns into levels and upgrade points, and how stored stat points turn into
 * stat values. Experience enters through LevelManager, which may call level events that add more
 * experience before the first call has returned. The results are read from PlayerInfoManager.
 */
#include "items/progress/LevelManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/StatsManager.h"
#include "missions/events/GameEventManager.h"
#include "support/GameTest.h"

namespace Game {
namespace {

class LevelsTest : public GameTest {
protected:
    LevelsTest() {
        StartProfile();
        // The starting points are kept so that Standing reports only those gained in the test.
        Spawn("Rules");
        points = PlayerInfoManager::UpgradePoints();
    }

    /// The level, the experience, and the upgrade points gained.
    std::tuple<int, int, int> Standing() const {
        return {PlayerInfoManager::Level(), PlayerInfoManager::Experience(),
                PlayerInfoManager::UpgradePoints() - points};
    }

    int points = 0;
};

TEST_F(LevelsTest, ExperienceCarriesOverAndStopsAtTheLastLevel) {
    LevelManager::Instance()->AddExperience(3000);
    // The first two levels cost 1100 and 1210, so 3000 leaves 690 at level 3, with one point for
    // each level gained.
    EXPECT_EQ(Standing(), std::tuple(3, 690, 2));
    for (int i = 0; i < 20; ++i) LevelManager::Instance()->AddExperience(400'000);
    EXPECT_EQ(Standing(), std::tuple(66, 537'994, 65));
}

TEST_F(LevelsTest, ARewardForALevelLosesNoExperience) {
    struct Reward final : Qwest::IEvent {
        // Calls back into AddExperience while it is still handling a level.
        void GetLevelEvent(int) override { LevelManager::Instance()->AddExperience(600); }
    };
    GameEventManager::Instance()->activeAchievements.push_back(std::make_shared<Reward>());
    LevelManager::Instance()->AddExperience(1100 + 700);
    // 1800 pays the first 1100 and leaves 700. The reward makes it 1300, which pays 1210 and
    // leaves 90, and the second reward brings that to 690.
    EXPECT_EQ(Standing(), std::tuple(3, 700 + 600 - 1210 + 600, 2));
}

TEST_F(LevelsTest, StatsFollowTheStoredPointsWithinTheTable) {
    auto stats = std::make_unique<StatsManager>();
    stats->upgradeValues = Content::Load<UpgradeList>("Hero");
    stats->Init();
    for (const StatsList stat : EnumValues<StatsList>()) {
        EXPECT_EQ(stats->upgradeValues->GetStatMas(stat) != nullptr, stat != StatsList::none) << EnumName(stat);
    }
    const std::vector<float> table = stats->upgradeValues->GetStatMas(StatsList::Stamina)->values;
    // Spent points choose the value in the table: 99 is held to index 5 and -1 to index 0.
    for (const auto& [spent, index] : {std::pair{2, 2}, {99, 5}, {-1, 0}}) {
        // Cleared first, so that a matching value can only come from the save that follows.
        stats->stamina->Set(0);
        StatsManager::SaveStat(StatsList::Stamina, spent);
        EXPECT_EQ(stats->stamina->Current, table[index]);
    }
    stats.reset();
    EXPECT_EQ(StatsManager::Instance(), nullptr);
}

}  // namespace
}  // namespace Game
