/*
 * Names the six members of an attack step for Fields; a member added to the struct is not listed
 * until it is added here too.
 */
#include "weapons/AttackState.h"

#include "foundation/Game.h"

namespace Game::Weapons {

void AttackState::Describe(Fields<AttackState>& fields) {
    fields.Add("MeleeAttackState", &AttackState::MeleeAttackState);
    fields.Add("RangedAttackState", &AttackState::RangedAttackState);
    fields.Add("RangedWeaponType", &AttackState::RangedWeaponType);
    fields.Add("MeleeWeaponType", &AttackState::MeleeWeaponType);
    fields.Add("Aim", &AttackState::Aim);
    fields.Add("CanAttack", &AttackState::CanAttack);
}

}  // namespace Game::Weapons
