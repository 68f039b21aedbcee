/*
 * Carries out one blast for each Init: shows it, sounds it, strikes what is in range and returns
 * itself to the pool. Explode gathers the colliders in the sphere, BlastOn works out damage and
 * impulse for each, and Strike chooses the treatment by the component it finds on the collider's
 * object. explodedEntities lasts for one Explode and keeps an entity with several colliders from
 * being hurt more than once.
 */
#include "weapons/explosions/Explosion.h"

#include "city/audio/PointSoundManager.h"
#include "city/props/PseudoDynamicObject.h"
#include "foundation/pool/PoolManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/BodyPartDamageReciever.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Human.h"
#include "vehicles/status/VehicleStatus.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Effects {

void Explosion::Describe(Fields<Explosion>& fields) {
    fields.Add("AffectedLayerMask", &Explosion::AffectedLayerMask);
    fields.Add("ExplosionBlockerLayerMask", &Explosion::ExplosionBlockerLayerMask);
    fields.Add("ExlosionVisualType", &Explosion::ExlosionVisualType);
    fields.Add("SoundEffectType", &Explosion::SoundEffectType);
    fields.Add("ExplosionRange", &Explosion::ExplosionRange);
    fields.Add("MaxDamage", &Explosion::MaxDamage);
    fields.Add("DamageType", &Explosion::DamageType);
    fields.Add("ChangeHumanOnRagdoll", &Explosion::ChangeHumanOnRagdoll);
    fields.Add("MaxForce", &Explosion::MaxForce);
    fields.Add("ForceMultipliers", &Explosion::ForceMultipliers);
    fields.Method("Detonate", &Explosion::Detonate);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     Ignored ignored) {
    // Set first, since the call below runs the whole explosion before it returns.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, Ignored ignored) {
    explosionInitiator = initiator;
    MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    VisualEffectsManager::Instance()->EmitExplosionEffect(ExlosionVisualType, Position(), Object().Up());
    PointSoundManager::Instance()->PlaySoundAtPoint(Position(), SoundEffectType);
    // With a range of 0 the blast is seen and heard but strikes nothing, and BlastOn never divides
    // by zero.
    if (ExplosionRange > 0) Explode(ignored);
    PoolManager::Instance()->ReturnToPool(this);
}

void Explosion::Explode(Ignored ignored) {
    Physics::OverlapSphere(colliders, Position(), ExplosionRange, AffectedLayerMask);
    for (const Ref<Collider>& collider : colliders) {
        // The list was filled before the first strike, and strikes replace props and people, so a
        // collider is tested again when its turn comes.
        if (!collider) continue;
        const auto spares = [&](const Ref<SceneObject>& spared) {
            return spared && collider->Object().IsUnder(*spared);
        };
        if (std::ranges::none_of(ignored, spares)) Strike(collider->Object(), BlastOn(*collider));
    }
    // This copy is used again from the pool; entities left in the list would be spared by its next
    // blast.
    explodedEntities.clear();
}

Explosion::Blast Explosion::BlastOn(const Collider& collider) const {
    const Vec3 point = collider.WorldBounds().ClosestPoint(Position());
    const Vec3 direction = Normalized(point - Position());
    // With range 10, damage 100 and force 1000, a point 4 m away has a share of 0.6: 60 damage and
    // 600 N·s. For a centre inside the bounds the share is 1 and the damage full, but the zero
    // direction makes Impulse zero too, while Force stays 1000.
    const float share = Clamp01(1 - Distance(point, Position()) / ExplosionRange);
    return {point, direction, MaxDamage * share, direction * (MaxForce * share), MaxForce * share};
}

void Explosion::Strike(SceneObject& target, const Blast& blast) {
    // The first match wins, so the order counts for an object with several of these components. A
    // prop is pushed but takes no damage here.
    if (const auto prop = target.Get<PseudoDynamicObject>()) {
        if (!TargetIsBlocked(blast)) prop->ReplaceOnDynamic(blast.Impulse * ForceMultipliers.PDO);
    } else if (const auto part = target.Get<Enemy::BodyPartDamageReciever>()) {
        // A limb stands for its owner, who is hurt once and by the blast alone, not by the limb's own factor.
        if (part->RerouteEntity) ExplodeEntity(*part->RerouteEntity, blast);
    } else if (const auto entity = target.Get<HitEntity>()) {
        ExplodeEntity(*entity, blast);
    } else if (target.Get<Enemy::RagdollMark>()) {
        ExplodeRagdoll(target, blast);
    }
}

void Explosion::ExplodeEntity(HitEntity& entity, const Blast& blast) {
    const Ref<HitEntity> victim = entity;
    // The linecast comes last, so that it is spared for those already ruled out. A blocked entity
    // isn't recorded, so another of its colliders may still be reached. The first unblocked
    // collider in the list sets the damage, even if a later one is nearer.
    if (!entity.IsEnabled() || std::ranges::count(explodedEntities, victim) || TargetIsBlocked(blast)) return;
    explodedEntities.push_back(victim);
    entity.OnHit({.Type = DamageType,
                  .Owner = explosionInitiator,
                  .Damage = blast.Damage,
                  .Position = blast.Point,
                  .Vector = blast.Direction});
    if (!ChangeHumanOnRagdoll) return;

    if (const Ref<Human> human = victim.As<Human>()) {
        if (human->Dead || human->RDExpInvul()) return;
        // Up is added after the multiplier, so someone around the centre, whose impulse is zero,
        // still gets a push upward.
        human->ReplaceOnRagdoll(/*canWakeUp=*/true, blast.Impulse * ForceMultipliers.human + Up);
    } else if (const Ref<Enemy::HumanoidStatusNPC> npc = victim.As<Enemy::HumanoidStatusNPC>()) {
        // One that the blast has killed lies as a corpse already.
        if (npc->Dead || !npc->Ragdollable) return;
        npc->ReplaceOnRagdoll(/*canWakeUp=*/true, blast.Impulse * ForceMultipliers.human + Up);
    } else if (victim.As<Enemy::RagdollStatus>()) {
        ExplodeRagdoll(entity.Object(), blast);
    } else if (const Ref<Vehicle::VehicleStatus> vehicle = victim.As<Vehicle::VehicleStatus>()) {
        ExplodeVehicle(*vehicle, blast);
    }
}

void Explosion::ExplodeRagdoll(SceneObject& part, const Blast& blast) {
    const Ref<RigidBody> body = part.GetInParents<RigidBody>();
    // The body may belong to an object above the part. One under 4.5 kg isn't pushed, though
    // ExplodeEntity may have hurt its entity already.
    if (!body || body->Mass() < MinMassToBeExploded || TargetIsBlocked(blast)) return;
    if (const auto wakeUper = body->GetInChildren<Enemy::RagdollWakeUper>()) wakeUper->SetRagdollWakeUpStatus(false);
    body->AddImpulse(blast.Impulse * ForceMultipliers.ragdoll);
}

bool Explosion::TargetIsBlocked(const Blast& blast) const {
    // One line to the nearest point of the bounds decides: a blocker across it shields the whole
    // target, even if the rest is in plain view.
    return Physics::Linecast(Position(), blast.Point, ExplosionBlockerLayerMask).has_value();
}

}  // namespace Game::Effects
