#pragma once

#include "foundation/Game.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class BaseNPC;
class SmartHumanoidWeaponController;

/// The weapons an NPC is lent while it stands ready or fights, with the holders that go into its hands. Each time it
/// is lent, its guns have their starting reserve again.
class WeaponForSmartHumanoidNPC final : public Component {
public:
    Ref<SceneObject> RightHandWeaponPlaceholder;
    Ref<SceneObject> LeftHandWeaponPlaceholder;
    /// Every weapon under the kit, unless set.
    std::vector<Ref<Weapon>> weaponsInCase;
    /// One for each weapon: the reserve of ammunition a gun starts with, and 0 for the others. Taken at first use.
    std::vector<int> weaponsStartAmmo;

    static void Describe(Fields<WeaponForSmartHumanoidNPC>& fields);

    void Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController);
    void DeInit();
    void WeaponsInitialize();

private:
    /// Keeping its local pose.
    static void MovePlaceholder(Ref<SceneObject> placeholder, Ref<SceneObject> target);

    Ref<SmartHumanoidWeaponController> currentWeaponController;
    bool initialized = false;
};

}  // namespace Game::Enemy
