/*
 * Hurts every tracked entity once per TicPeriod. Activate and the trigger's enter and exit events
 * keep affectedHitEntities beside the colliders that the base classes track, and OnPhysicsStep
 * hands that list to HitThemAll when a tick is due. In Activate the base has to run first, because
 * it finds the colliders whose entities are then looked up.
 */
#include "weapons/areas/DamageOverTimeArea.h"

#include "npc/status/BodyPartDamageReciever.h"
#include "platform/physics/Collider.h"
#include "player/entity/HitEntity.h"

namespace Game::Weapons {
namespace {

/// A limb stands for its owner, so that a person whose limbs are all inside is hurt once a tick.
Ref<HitEntity> EntityOf(const Collider& collider) {
    const Ref<HitEntity> entity = collider.Get<HitEntity>();
    if (const auto part = entity.As<Enemy::BodyPartDamageReciever>()) return part->RerouteEntity;
    return entity;
}

}  // namespace

void DamageOverTimeArea::Describe(Fields<DamageOverTimeArea>& fields) {
    fields.Extends<EffectGrowingArea>();
    fields.Add("TicPeriod", &DamageOverTimeArea::TicPeriod, AtLeast(0));
    fields.Add("DamagePerTic", &DamageOverTimeArea::DamagePerTic);
    fields.Add("DamageType", &DamageOverTimeArea::DamageType);
    fields.Add("ignoreHitEntities", &DamageOverTimeArea::ignoreHitEntities);
}

void DamageOverTimeArea::Activate() {
    EffectGrowingArea::Activate();
    for (const Ref<Collider>& collider : affectedColliders.Present()) TrackEntityOf(*collider);
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.Clear();
}

void DamageOverTimeArea::OnTriggerEnter(Collider& other) {
    EffectGrowingArea::OnTriggerEnter(other);
    if (IsActive()) TrackEntityOf(other);
}

void DamageOverTimeArea::OnTriggerExit(Collider& other) {
    EffectGrowingArea::OnTriggerExit(other);
    if (const Ref<HitEntity> entity = EntityOf(other)) affectedHitEntities.Remove(*entity);
}

void DamageOverTimeArea::TrackEntityOf(const Collider& collider) {
    const Ref<HitEntity> entity = EntityOf(collider);
    if (entity && !std::ranges::count(ignoreHitEntities, entity)) affectedHitEntities.Add(*entity);
}

void DamageOverTimeArea::OnPhysicsStep() {
    // If the duration runs out in this call, Deactivate empties the list, so the step that ends
    // the area hurts nobody even when a tick is due.
    EffectGrowingArea::OnPhysicsStep();
    // The beat is not restarted by an activation, so the first tick can come at once or up to a
    // full TicPeriod later.
    if (!Time::HasReached(Time::ExactNow(), lastTicTime + TicPeriod)) return;
    lastTicTime = Time::ExactNow();
    HitThemAll();
}

void DamageOverTimeArea::HitThemAll() {
    for (const Ref<HitEntity>& entity : affectedHitEntities.Present()) {
        if (!entity || !entity->IsLive()) continue;
        entity->OnHit({.Type = DamageType, .Owner = areaInitiator, .Damage = DamagePerTic});
        // The hit may have destroyed the entity, hence the second test. Removing it inside the
        // loop is possible because Present returned a copy.
        if (entity && entity->Dead) affectedHitEntities.Remove(*entity);
    }
}

}  // namespace Game::Weapons
