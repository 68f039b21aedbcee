#pragma once

#include "foundation/Single.h"
#include "items/upgrades/UpgradePanel.h"

namespace Game {

class UpgradeElement;

/// Spends the player's upgrade points on his stats.
class UpgradeManager final : public Component, public Single<UpgradeManager, IfMissing::Search> {
public:
    static constexpr int MaxUpgradeCount = 5;

    std::vector<UpgradePanel> Panels;
    /// The level needed for a stat's first, second, … point. Empty for no gates.
    std::vector<int> LevelPerStatLevel;

    static void Describe(Fields<UpgradeManager>& fields);

    /// Also refills health and stamina. Does nothing without a point, the level, or room for the point.
    void Upgrade(UpgradeElement& element);
    void UpgradeStat(UpgradeElement& element) { Upgrade(element); }
    bool EnoughLevelForStatUping(const UpgradeElement& element) const;
    bool IsMaxUpgrade(const UpgradeElement& element) const;

    /// Shows one tab as selected.
    void SwitchBackground(PanelsList panel);

private:
    void OnCreated() override { BecomeInstance(); }
};

}  // namespace Game
