#pragma once

#include "player/entity/HitEntity.h"

namespace Game::Weapons {

/// The entity that a hit on this one is meant for: a part of a person's body stands for the person, so that weapons
/// act on, and in the name of, the whole body.
Ref<HitEntity> WholeBodyOf(Ref<HitEntity> entity);

}  // namespace Game::Weapons
