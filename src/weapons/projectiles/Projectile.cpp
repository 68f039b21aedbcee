/*
 * Holds what pooled projectiles share: taking over the launcher's values, the trail, the return to
 * the pool and the contact. Init follows placement and books the return after LifeTime; a contact
 * may end the flight sooner. On contact, the direct hit comes first, then the blast, then the
 * return. Subclasses supply the blast, and BallisticProjectile also turns its nose along its
 * velocity.
 */
#include "weapons/projectiles/Projectile.h"

#include "foundation/pool/PoolManager.h"
#include "items/progress/StatsManager.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "weapons/effects/VisualEffectsManager.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Weapons {

void Projectile::Describe(Fields<Projectile>& fields) {
    fields.Add("ExplosionPrefab", &Projectile::ExplosionPrefab);
    fields.Add("HitDamageType", &Projectile::HitDamageType);
    fields.Add("ExplosionRange", &Projectile::ExplosionRange);
    fields.Add("ExplosionDamage", &Projectile::ExplosionDamage);
    fields.Add("ExplosionForce", &Projectile::ExplosionForce);
    fields.Add("ProjectileDamage", &Projectile::ProjectileDamage);
    fields.Add("DefenceIgnorance", &Projectile::DefenceIgnorance);
    fields.Add("LifeTime", &Projectile::LifeTime, Above(0));
    fields.Add("TrailType", &Projectile::TrailType);
    fields.Add("Nozzle", &Projectile::Nozzle);
}

void Projectile::Init(const Launch& launch) {
    currentOwner = launch.Owner;
    HitDamageType = launch.DamageType;
    DefenceIgnorance = launch.DamageReduction;
    // Written over this copy's own fields, not the template's; an unset value leaves what the copy
    // holds.
    ExplosionDamage = launch.ExplosionDamage.value_or(ExplosionDamage);
    ProjectileDamage = launch.ProjectileDamage.value_or(ProjectileDamage);

    Effects::VisualEffectsManager::Instance()->PlayTrailedEffect(TrailType, TrailAnchor());
    PoolManager& pool = *PoolManager::Instance();
    // DeInit is virtual, so a subclass's override runs through this pointer too.
    pool.AddBeforeReturnEvent(this, {this, &Projectile::DeInit});
    pool.ReturnToPoolWithDelay(this, LifeTime);
}

void Projectile::DeInit() {
    currentOwner = nullptr;
    // Stopped by the same type and anchor with which it was started, so neither TrailType nor
    // Nozzle may change in flight.
    Effects::VisualEffectsManager::Instance()->StopTrailedEffect(TrailType, TrailAnchor());
}

RigidBody& Projectile::Body() const {
    return Require<RigidBody>();
}

Effects::Explosion& Projectile::PlaceExplosion(Vec3 position) const {
    return *PoolManager::Instance()->GetFromPool(ExplosionPrefab, position);
}

void Projectile::OnContactEnter(const Contact& contact) {
    if (currentOwner && contact.Other->Object().IsUnder(currentOwner->Object())) {
        // Takes back what the contact did to the velocity: if it fell from 10 to 8 m/s, the
        // deflection is -2, and 8 - (-2) gives 10 again.
        return Body().SetVelocity(Body().Velocity() - Body().Deflection());
    }
    if (const Ref<HitEntity> victim = contact.Other->Get<HitEntity>()) HitDirectly(*victim, contact);
    // The blast goes off whether or not the thing touched was a HitEntity. The return comes last
    // because DeInit clears currentOwner, which the hit and the blast still need.
    Explode(PlaceExplosion(Position()));
    PoolManager::Instance()->ReturnToPool(this);
}

void Projectile::HitDirectly(HitEntity& victim, const Contact& contact) const {
    victim.OnHit({.Type = HitDamageType,
                  .Owner = currentOwner,
                  .Damage = ProjectileDamage,
                  .Position = contact.Point,
                  .Vector = contact.Normal,
                  .DefenceReduction = DefenceIgnorance});
}

// BallisticProjectile

void BallisticProjectile::Describe(Fields<BallisticProjectile>& fields) {
    fields.Extends<Projectile>();
}

void BallisticProjectile::OnPhysicsStep() {
    const Vec3 heading = Normalized(Body().Velocity());
    // At rest there is no heading, and it keeps the rotation it had.
    if (heading != Zero) Object().SetRotation(LookRotation(heading));
}

void BallisticProjectile::Explode(Effects::Explosion& explosion) const {
    const Ref<Player> player = currentOwner.As<Player>();
    // Read when it explodes, not at launch. A multiplier of 1.2 makes 50 damage 60; for an owner
    // who is not the player the factor is 1.
    const auto bonus = [&](StatsList stat) { return player ? player->stats->GetPlayerStat(stat) : 1; };
    explosion.Init(currentOwner, ExplosionDamage * bonus(StatsList::ExplosionDamageMult), ExplosionRange,
                   ExplosionForce * bonus(StatsList::ExplosionForceMult));
}

}  // namespace Game::Weapons
