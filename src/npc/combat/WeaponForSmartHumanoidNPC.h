#pragma once

#include "foundation/Game.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

/// The weapons an NPC is lent while it stands ready or fights, with the holders that go into its hands.
class WeaponForSmartHumanoidNPC final : public Component {
public:
    Ref<SceneObject> RightHandWeaponPlaceholder;
    Ref<SceneObject> LeftHandWeaponPlaceholder;
    /// Every weapon under the kit, unless set.
    std::vector<Ref<Weapon>> weaponsInCase;

    static void Describe(Fields<WeaponForSmartHumanoidNPC>& fields);
};

}  // namespace Game::Enemy
