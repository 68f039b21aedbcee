#include "npc/combat/WeaponForSmartHumanoidNPC.h"

#include "weapons/Weapon.h"

namespace Game::Enemy {

void WeaponForSmartHumanoidNPC::Describe(Fields<WeaponForSmartHumanoidNPC>& fields) {
    fields.Add("RightHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::RightHandWeaponPlaceholder);
    fields.Add("LeftHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::LeftHandWeaponPlaceholder);
    fields.Add("weaponsInCase", &WeaponForSmartHumanoidNPC::weaponsInCase);
}

}  // namespace Game::Enemy
