/*
 * Goes a single step, from a body part to its RerouteEntity, and returns that as it stands.
 */
#include "weapons/WholeBody.h"

#include "npc/status/BodyPartDamageReciever.h"

namespace Game::Weapons {

Ref<HitEntity> WholeBodyOf(Ref<HitEntity> entity) {
    const Ref<Enemy::BodyPartDamageReciever> part = entity.As<Enemy::BodyPartDamageReciever>();
    return part ? part->RerouteEntity : entity;
}

}  // namespace Game::Weapons
