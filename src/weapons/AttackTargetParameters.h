#pragma once

#include "foundation/Game.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

/// Which of a weapon's three Attack methods is meant.
enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

/// The attack that was last asked for, which the body's animation fires when it gets there. A shot does not clear it.
struct AttackTargetParameters {
    Weapons::AttackMethod AttackMethod = AttackMethod::None;
    Ref<HitEntity> Victim;  ///< for AttackEntity
    Vec3 Direction;         ///< for AttackByDirection
};

}  // namespace Game::Weapons
