#pragma once

#include "weapons/combos/ComboManager.h"

namespace Game::Weapons {

/// Holds a weapon's combos, and moves them to the manager: under a holstered weapon, a buff would never end.
class CombosPlaceholder final : public Component {
    void OnStart() override {
        if (const auto manager = ComboManager::Instance()) Object().SetParent(manager->Object(), Keep::LocalPose);
    }
};

}  // namespace Game::Weapons
