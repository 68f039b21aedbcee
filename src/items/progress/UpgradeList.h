#pragma once

#include "foundation/Game.h"
#include "items/progress/StatsList.h"

namespace Game {

/// One stat that can be upgraded.
struct StatsMas {
    StatsList stat = StatsList::Health;
    std::vector<float> values = std::vector<float>(6);  ///< after 0, 1, … 5 points
    int SpentPoints = 0;
    float bonusvalue = 0;  ///< from what the player wears

    static void Describe(Fields<StatsMas>& fields);
    void AfterLoad() const;

    /// Points beyond the table, as a damaged save may hold, count as its nearest end.
    float ActualValue() const {
        return values[Clamp(SpentPoints, 0, static_cast<int>(values.size()) - 1)] + bonusvalue;
    }
};

/// The table of all stats. One that is not listed reads 0.
struct UpgradeList {
    static constexpr std::array Endings{".upgrades.json"};

    std::vector<StatsMas> stats;

    static void Describe(Fields<UpgradeList>& fields) { fields.Add("stats", &UpgradeList::stats); }

    /// Null when it is not listed.
    StatsMas* GetStatMas(StatsList typeStat);
    void ResetBonusValues();
};

/// A skin's bonus to a stat, or a vehicle's figure in the shop.
struct StatAttribute {
    StatsList statType = StatsList::Health;
    float value = 0;

    static void Describe(Fields<StatAttribute>& fields);
};

}  // namespace Game
