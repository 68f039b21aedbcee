#pragma once

#include "weapons/Weapon.h"

namespace Game::Weapons {

/// A weapon that shoots from a muzzle.
class RangedWeapon : public Weapon {
public:
    Ref<SceneObject> Muzzle;             ///< shots leave along its z axis
    bool IgnoreMuzzleDirection = false;  ///< it may shoot at a point behind its muzzle

    static void Describe(Fields<RangedWeapon>& fields);
};

}  // namespace Game::Weapons
