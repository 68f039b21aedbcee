/*
 * Turns a trigger pull into a projectile from the pool, or into a blast on the spot if the target
 * is too near. An attack first passes PrepareAttack, then finds its direction or goal, takes a
 * projectile at the muzzle, hands it a Launch and at last announces the shot. Throw gives plain
 * projectiles their velocity, while homing ones get a goal and steer themselves.
 */
#include "weapons/projectiles/RangeWeaponProjectile.h"

#include "foundation/pool/PoolManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/effects/VisualEffectsManager.h"
#include "weapons/explosions/Explosion.h"
#include "weapons/projectiles/HomingProjectile.h"

namespace Game::Weapons {
namespace {

constexpr float OpenAimDistance = 100;  ///< m from the camera, with nothing under the crosshair

}  // namespace

void RangeWeaponProjectile::Describe(Fields<RangeWeaponProjectile>& fields) {
    fields.Extends<RangedWeapon>();
    fields.Add("Projectile", &RangeWeaponProjectile::Projectile);
    fields.Add("ProjectileSpeedRate", &RangeWeaponProjectile::ProjectileSpeedRate);
    fields.Add("CurveRate", &RangeWeaponProjectile::CurveRate);
    fields.Add("BaseRigidbody", &RangeWeaponProjectile::BaseRigidbody);
    fields.Method("HomingAttack",
                  static_cast<void (RangeWeaponProjectile::*)(HitEntity&)>(&RangeWeaponProjectile::HomingAttack));
}

void RangeWeaponProjectile::OnCreated() {
    PoolManager::Instance()->InitPoolingPrefab(Projectile);
}

void RangeWeaponProjectile::Attack(HitEntity& owner) {
    const Ref<TargetManager> targets = TargetManager::Instance();
    // PrepareAttack is asked first, so it has run even when there is no TargetManager and nothing
    // is fired.
    if (!PrepareAttack() || !targets) return;
    const CastResult result =
        targets->ShootFromCamera(owner, GetScatterVector(), AttackDistance, this, /*humanoidShoot=*/true);
    if (result.RayLength < MinDistanceForShoot) {
        ExplodePointBlank(result);
    } else {
        // The ray starts at the camera but the projectile at the muzzle, so the way is worked out
        // anew from the muzzle to the point under the crosshair.
        const Vec3 aimPoint =
            result.TargetObject ? result.HitPosition : targets->Camera->Position() + result.HitVector * OpenAimDistance;
        const Vec3 way = aimPoint - customMuzzle->Position();
        // An aim point behind the muzzle would send the shot backwards. With the muzzle facing (0,
        // 0, 1) and a way of (0.5, 0, -0.3), the product is -0.3, and the ray's own direction is
        // used.
        Throw(Dot(way, customMuzzle->Forward()) < 0 ? result.HitVector : way);
    }
    AnnounceLaunch(nullptr);
}

void RangeWeaponProjectile::Attack(HitEntity&, Vec3 direction) {
    if (!PrepareAttack()) return;
    Throw(direction);
    AnnounceLaunch(nullptr);
}

void RangeWeaponProjectile::HomingAttack(Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    // The muzzle's rotation matters here, since the projectile lays out its waypoint along its own
    // axes.
    TakeProjectile(customMuzzle->Rotation()).Require<HomingProjectile>().Init(targetPosition, MakeLaunch());
    AnnounceLaunch(nullptr);
}

void RangeWeaponProjectile::HomingAttack(HitEntity& target) {
    // The owner is never his own target, but PrepareAttack has already run by the time that is
    // checked.
    if (!PrepareAttack() || WeaponOwner() == &target) return;
    TakeProjectile(customMuzzle->Rotation()).Require<HomingProjectile>().Init(target, MakeLaunch());
    AnnounceLaunch(target);
}

/// With the values of the projectile's template, not the launcher's.
void RangeWeaponProjectile::ExplodePointBlank(const CastResult& result) const {
    if (result.HitEntity) {
        result.HitEntity->OnHit({.Type = Projectile->HitDamageType,
                                 .Owner = WeaponOwner(),
                                 .Damage = Projectile->ProjectileDamage,
                                 .Position = result.HitPosition,
                                 .Vector = result.HitVector});
    }
    // The blast is placed even if the ray met something that is not a HitEntity.
    Projectile->PlaceExplosion(result.HitPosition)
        .Init(WeaponOwner(), Projectile->ExplosionDamage, Projectile->ExplosionRange, Projectile->ExplosionForce);
}

void RangeWeaponProjectile::Throw(Vec3 direction) {
    Weapons::Projectile& projectile = TakeProjectile(LookRotation(direction));
    projectile.Init(MakeLaunch());
    const Vec3 carried = BaseRigidbody ? BaseRigidbody->Velocity() : Zero;
    // Set outright, so no speed is left from an earlier flight. At 50 m/s with a CurveRate of 0.1,
    // a level shot gets 50 forward and 5 up; a carrier moving ahead at 10 makes that 60 and 5. The
    // length of the direction does not count.
    projectile.Body().SetVelocity(carried + ProjectileSpeedRate * (Normalized(direction) + CurveRate * Up));
}

Projectile& RangeWeaponProjectile::TakeProjectile(Quat rotation) const {
    return *PoolManager::Instance()->GetFromPool(Projectile, customMuzzle->Position(), rotation);
}

Launch RangeWeaponProjectile::MakeLaunch() const {
    // ExplosionDamage is left unset, so the projectile's own value stands.
    return {.Owner = WeaponOwner(),
            .ProjectileDamage = Damage,
            .DamageType = WeaponDamageType,
            .DamageReduction = DefenceIgnorence};
}

void RangeWeaponProjectile::AnnounceLaunch(Ref<HitEntity> victim) const {
    Effects::VisualEffectsManager::Instance()->EmitParentedEffect(MuzzleFireType, *customMuzzle);
    OnShootAlarm(victim);
}

}  // namespace Game::Weapons
