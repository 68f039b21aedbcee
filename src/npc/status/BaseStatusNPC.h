#pragma once

#include "player/entity/HitEntity.h"

namespace Game::Enemy {

/// The damageable side of an NPC, beside its BaseNPC.
class BaseStatusNPC : public HitEntity {
public:
    static void Describe(Fields<BaseStatusNPC>& fields) { fields.Extends<HitEntity>(); }
};

}  // namespace Game::Enemy
