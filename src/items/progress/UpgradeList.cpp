/*
 * Describes the upgrade table for loading and looks up its entries. StatsManager fills in the
 * spent points, and ActualValue turns them into a figure, with the bonus on top.
 */
#include "items/progress/UpgradeList.h"

namespace Game {

void StatsMas::Describe(Fields<StatsMas>& fields) {
    fields.Add("stat", &StatsMas::stat);
    fields.Add("values", &StatsMas::values);
    fields.Watch("SpentPoints", &StatsMas::SpentPoints);
    fields.Watch("ActualValue", &StatsMas::ActualValue);
}

void StatsMas::AfterLoad() const {
    // ActualValue clamps its index to the last entry, and an empty table has none.
    if (values.empty()) throw Error("a stat needs at least one value");
}

StatsMas* UpgradeList::GetStatMas(StatsList typeStat) {
    // The first match wins if a stat is listed twice. The pointer is into the vector, so it must
    // not be kept across a change to the list.
    const auto found = std::ranges::find(stats, typeStat, &StatsMas::stat);
    return found == stats.end() ? nullptr : &*found;
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& entry : stats) entry.bonusvalue = 0;
}

void StatAttribute::Describe(Fields<StatAttribute>& fields) {
    fields.Add("statType", &StatAttribute::statType);
    fields.Add("value", &StatAttribute::value);
}

}  // namespace Game
