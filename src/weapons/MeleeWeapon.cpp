#include "weapons/MeleeWeapon.h"

namespace Game::Weapons {

void MeleeWeapon::MeleeAnim::Describe(Fields<MeleeAnim>& fields) {
    fields.Add("AnimationState", &MeleeAnim::AnimationState);
}

void MeleeWeapon::Describe(Fields<MeleeWeapon>& fields) {
    fields.Extends<Weapon>();
    fields.Add("MeleeType", &MeleeWeapon::MeleeType);
    fields.Add("MeleeAnimations", &MeleeWeapon::MeleeAnimations);
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    return Random.Pick(MeleeAnimations).AnimationState;
}

}  // namespace Game::Weapons
