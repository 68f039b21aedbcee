#include "weapons/RangedWeapon.h"

namespace Game::Weapons {

void RangedWeapon::Describe(Fields<RangedWeapon>& fields) {
    fields.Extends<Weapon>();
    fields.Add("Muzzle", &RangedWeapon::Muzzle);
    fields.Add("IgnoreMuzzleDirection", &RangedWeapon::IgnoreMuzzleDirection);
}

}  // namespace Game::Weapons
