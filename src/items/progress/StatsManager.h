#pragma once

#include "items/progress/UpgradeList.h"
#include "player/entity/CharacterStat.h"

namespace Game {

/// A hero's stamina, and the values of his stats for the points that the player has spent. Each hero holds one.
class StatsManager final {
public:
    int TimeForFullStaminaRegeneration = 60;  ///< s
    std::shared_ptr<CharacterStat> stamina = std::make_shared<CharacterStat>();
    Asset<UpgradeList> upgradeValues;

    StatsManager() = default;
    StatsManager(const StatsManager&) = delete;
    StatsManager& operator=(const StatsManager&) = delete;
    ~StatsManager();

    static void Describe(Fields<StatsManager>& fields);

    /// The first that was initialised, for as long as its hero exists; otherwise null.
    static StatsManager* Instance() { return instance; }

    /// The points spent on a stat.
    static int GetStat(StatsList name);
    /// Also refills the stamina.
    static void SaveStat(StatsList name, int value);

    void Init();
    void UpdateSpentPoints();
    void UpdateStats(bool resetCurrent);
    float GetPlayerStat(StatsList stat) const;

private:
    static inline StatsManager* instance = nullptr;
};

}  // namespace Game
