/*
 * Spends upgrade points on stats and switches the tabs of the upgrade screen. Upgrade checks the
 * points, the player's level and the stat's maximum before it changes anything; it then takes a
 * point, saves the stat and refreshes the bar and the player. The points in a stat are read from
 * StatsManager each time, not kept here.
 */
#include "items/upgrades/UpgradeManager.h"

#include "foundation/GameManager.h"
#include "items/progress/PlayerInfoManager.h"
#include "items/progress/StatsManager.h"
#include "items/upgrades/UpgradeElement.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"

namespace Game {
namespace {

/// A damaged save may hold any number.
int SpentPoints(const UpgradeElement& element) {
    return Clamp(StatsManager::GetStat(element.stat), 0, UpgradeManager::MaxUpgradeCount);
}

}  // namespace

void UpgradeManager::Describe(Fields<UpgradeManager>& fields) {
    fields.Add("Panels", &UpgradeManager::Panels);
    fields.Add("LevelPerStatLevel", &UpgradeManager::LevelPerStatLevel);
    fields.Method("UpgradeStat", &UpgradeManager::UpgradeStat);
    fields.Method("SwitchBackground", &UpgradeManager::SwitchBackground);
}

// LevelPerStatLevel is indexed by the points already spent. With 2, 4, 8, a stat with 1 point
// needs level 4 for its next.
bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    const int level = PlayerInfoManager::Level();
    // An empty list sets no limits, and reaching the last level in it lifts them for any number of
    // points.
    if (LevelPerStatLevel.empty() || level >= LevelPerStatLevel.back()) return true;
    const size_t points = SpentPoints(element);
    // A stat may have more points than the list has entries; it then has to wait for the last
    // level.
    return points < LevelPerStatLevel.size() && level >= LevelPerStatLevel[points];
}

bool UpgradeManager::IsMaxUpgrade(const UpgradeElement& element) const {
    return SpentPoints(element) == MaxUpgradeCount;
}

void UpgradeManager::Upgrade(UpgradeElement& element) {
    if (PlayerInfoManager::UpgradePoints() <= 0 || !EnoughLevelForStatUping(element)) {
        if (GameManager::ShowDebugs) Log::Info("Not enught upgrade points or not Enough Level For Stat Uping");
        return;
    }
    if (IsMaxUpgrade(element)) {
        if (GameManager::ShowDebugs) Log::Info("max lvl for this stat");
        return;
    }
    // Counts from the clamped value, so a stored -3 becomes 1 and not -2.
    const int points = SpentPoints(element) + 1;
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::UpgradePoints, -1);
    StatsManager::SaveStat(element.stat, points);
    if (element.progressBar) element.progressBar->SetValue(static_cast<float>(points));
    // Comes after SaveStat, so that an update that reads the stored stat finds the new value.
    PlayerManager::Instance()->Player()->UpdateStats(/*resetCurrent=*/true);
}

// Shows the chosen tab's OnState and the other tabs' OffState. Either object may be left unset.
void UpgradeManager::SwitchBackground(PanelsList panel) {
    for (const UpgradePanel& tab : Panels) {
        if (tab.OnState) tab.OnState->SetActive(tab.type == panel);
        if (tab.OffState) tab.OffState->SetActive(tab.type != panel);
    }
}

}  // namespace Game
