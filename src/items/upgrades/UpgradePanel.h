#pragma once

#include "foundation/Game.h"

namespace Game {

/// The tabs of the upgrade screen.
enum class PanelsList { none = -1, MeleeWeapon, RangeWeapon, Fly, Personage, Car, Defence, Special };

/// One such tab.
struct UpgradePanel {
    std::string name;
    PanelsList type = PanelsList::MeleeWeapon;
    Ref<SceneObject> OnState;   ///< shown while it is selected
    Ref<SceneObject> OffState;  ///< shown while it is not

    static void Describe(Fields<UpgradePanel>& fields) {
        fields.Add("name", &UpgradePanel::name);
        fields.Add("type", &UpgradePanel::type);
        fields.Add("OnState", &UpgradePanel::OnState);
        fields.Add("OffState", &UpgradePanel::OffState);
    }
};

}  // namespace Game
