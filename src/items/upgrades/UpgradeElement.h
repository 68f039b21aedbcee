#pragma once

#include "items/progress/StatsList.h"
#include "items/upgrades/UpgradePanel.h"
#include "platform/ui/Slider.h"

namespace Game {

/// The button of one stat on the upgrade screen.
class UpgradeElement final : public Component {
public:
    PanelsList panel = PanelsList::MeleeWeapon;
    StatsList stat = StatsList::Health;
    Ref<Slider> progressBar;  ///< optional: the points spent, 0 to 5

    static void Describe(Fields<UpgradeElement>& fields) {
        fields.Add("panel", &UpgradeElement::panel);
        fields.Add("stat", &UpgradeElement::stat);
        fields.Add("progressBar", &UpgradeElement::progressBar);
    }
};

}  // namespace Game
