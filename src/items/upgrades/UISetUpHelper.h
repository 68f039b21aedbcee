#pragma once

#include "items/upgrades/UpgradePanel.h"

namespace Game {

/// On the game's interface: the tabs that the upgrade manager is given whenever a hero is set up.
class UISetUpHelper final : public Component {
public:
    std::vector<UpgradePanel> Panels;

    static void Describe(Fields<UISetUpHelper>& fields) { fields.Add("Panels", &UISetUpHelper::Panels); }
};

}  // namespace Game
