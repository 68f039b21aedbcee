/*
 * Checks what happens to a saved profile across launches, and the clock rules for cooldowns and
 * days. The fixture keeps the store, so a relaunch finds what was saved before.
 * LaunchWithMigration relaunches and builds the migration object, which then gets one frame to do
 * its work.
 */
#include "foundation/profile/BaseProfile.h"
#include "foundation/upkeep/TimeManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using testing::IsEmpty;

class UpkeepTest : public GameTest {
protected:
    UpkeepTest() {
        KeepStore();
        StartProfile();
    }

    void LaunchWithMigration() {
        Relaunch();
        Build(R"({"extends": "SaveMigration",
                  "SyncStoredData": {"Work": true, "MoneyExchangeRate": 0.5, "ExpExchangeRate": 0.1}})");
        Frames(1);
    }
};

TEST_F(UpkeepTest, AnOldSaveIsExchangedOnce) {
    PlayerInfoManager::SetMoney(1000);
    PlayerInfoManager::SetExperience(500);
    PlayerInfoManager::SetUpgradePoints(2);
    PlayerInfoManager::SetLevel(9);
    BaseProfile::StoreValue(true, "Uzi");
    BaseProfile::StoreValue(true, "Bat");
    // The second launch must change nothing. Repeating the exchange would turn the 50 experience
    // into 5.
    for (int launch = 0; launch < 2; ++launch) {
        LaunchWithMigration();
        // The 1000 money at a rate of 0.5 makes up 500 of this sum, and 500 experience at 0.1
        // gives the 50 below.
        EXPECT_EQ(PlayerInfoManager::Money(), 3500);
        EXPECT_EQ(PlayerInfoManager::Experience(), 50);
        EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 2);
        EXPECT_EQ(PlayerInfoManager::Level(), 1);
    }
}

TEST_F(UpkeepTest, ANewPlayersFirstEarningsAreNotMistakenForAnOldSave) {
    // Launching with an empty store must already settle the migration. Otherwise the next launch
    // would take the 100 for old money and exchange it.
    LaunchWithMigration();
    PlayerInfoManager::SetMoney(100);
    LaunchWithMigration();
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(UpkeepTest, TheProgressResetKeepsSettingsAndCollectibles) {
    const std::array cleared{"CarHealth", "SuperKick", "QwestStatus", "SkipTraining", "Loadout", "4uniquePcikup"};
    const std::array arrays{"CompletedTrainingsArray", "BoughtItemsKeys", "GemsBoughtItemsKeys",
                            "PlayerRelationsFactions", "PlayerRelationsValues"};
    for (const char* key : cleared) BaseProfile::StoreValue(1, key);
    for (const char* key : arrays) BaseProfile::StoreArray(std::array{1}, key);
    // Pickup 4 is listed as resettable and is cleared with the progress; pickup 5 is not listed
    // and has to stay.
    BaseProfile::StoreArray(std::array{4}, "UniqueResetablePickups");
    BaseProfile::StoreValue(true, "5uniquePcikup");
    BaseProfile::SetSoundVolume(0.25f);
    Relaunch();
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // The second relaunch shows that the reset reached the store and not just the values in
    // memory.
    Relaunch();

    for (const char* key : cleared) EXPECT_FALSE(BaseProfile::HasKey(key)) << key;
    // Arrays are checked by reading them, since a reset one must come back empty.
    for (const char* key : arrays) EXPECT_THAT(BaseProfile::ResolveArray<int>(key), IsEmpty()) << key;
    EXPECT_TRUE(BaseProfile::HasKey("5uniquePcikup"));
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.25f);
}

TEST_F(UpkeepTest, CooldownsAndDaysFollowTheWallClock) {
    const FileTime start = WallClock::Now();
    WallClock::Advance(9.5);
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 10));
    // Half a second is left, which is cut to 0 although the cooldown still holds, so a remainder
    // of 0 doesn't mean it is over.
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 10), 0);
    WallClock::Advance(2);
    EXPECT_FALSE(TimeManager::OnCoolDown(start, 10));
    // The cooldown ended 1.5 seconds ago, and -1.5 is cut towards zero.
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 10), -1);
    // Subtracting the smallest time from the present would overflow, yet the answer must be that
    // no cooldown holds.
    EXPECT_FALSE(TimeManager::OnCoolDown(std::numeric_limits<FileTime>::min(), 10));

    const DateAndTime now = WallClock::Local(WallClock::Now());
    // Moves to 23:59 local time and leaves the seconds alone. From 14:20 that is 9 hours and 39
    // minutes, or 34740 seconds.
    WallClock::Advance((23 - now.Hour) * 3600 + (59 - now.Minute) * 60);
    const FileTime lastMinute = WallClock::Now();
    EXPECT_FALSE(TimeManager::AnotherDay(WallClock::Now() - 3600 * WallClock::TicksPerSecond));
    // From any second of 23:59, a full minute leads past midnight.
    WallClock::Advance(60);
    EXPECT_TRUE(TimeManager::AnotherDay(lastMinute));
    EXPECT_TRUE(TimeManager::AnotherDay(0));
}

}  // namespace
}  // namespace Game
