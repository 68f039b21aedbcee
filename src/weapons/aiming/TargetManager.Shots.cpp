/*
 * Turns an aim into a ray, and the ray into a CastResult. The camera casts first find the point
 * under the crosshair, then shoot from the weapon toward it, so a shot may meet something that the
 * camera's own ray did not. They and ShootAt go through ShootFromAt, which normalizes the
 * direction, to CastWithRay, which makes the shot's physics query and judges what it met. No
 * damage is dealt here.
 */
#include "weapons/aiming/TargetManager.h"
#include "npc/factions/FactionsManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/entity/HitEntity.h"
#include "player/manager/PlayerManager.h"
#include "weapons/RangedWeapon.h"
#include "weapons/WeaponController.h"
#include "weapons/WholeBody.h"

namespace Game::Character {
namespace {

Ref<RangedWeapon> PlayersGun() {
    return PlayerManager::Instance()->WeaponController()->CurrentWeapon().As<RangedWeapon>();
}

/// A part of a body is of the body's side; it is hurt itself, for the factor of the part.
bool IsEnemy(const HitEntity& shooter, Ref<HitEntity> entity) {
    const Ref<HitEntity> whole = Weapons::WholeBodyOf(entity);
    // Any relation but Friendly makes an enemy, and the dead are none.
    return whole && !whole->Dead &&
           FactionsManager::Instance()->GetRelations(shooter.Faction, whole->Faction) != Relations::Friendly;
}

}  // namespace

CastResult TargetManager::ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon) const {
    // Without a weapon the range is 0, which CastWithRay turns into the camera's far clip; the
    // range of the gun in hand is not used.
    const float range = customWeapon ? customWeapon->AttackDistance : 0;
    return ShootFromCamera(owner, scatterVector, range, customWeapon, /*humanoidShoot=*/false);
}

CastResult TargetManager::ShootFromCamera(HitEntity& owner, Vec3 scatterVector, float maxShotDistance,
                                          Ref<RangedWeapon> customWeapon, bool humanoidShoot) const {
    const RangedWeapon& weapon = *(customWeapon ? customWeapon : PlayersGun());
    Vec3 origin = weapon.Muzzle->Position();
    if (humanoidShoot) {
        // Only the muzzle's sideways offset is kept. A muzzle at (0.3, 1.4, 0.8) in the owner's
        // space, with a hold height of 1, starts the shot at (0.3, 1, 0).
        const float sideways = owner.Object().ToLocalPoint(origin).x;
        origin = owner.Object().ToWorldPoint({sideways, HumanoidWeaponHoldPosition.y, 0});
    }

    Vec3 direction = Normalized(PointUnderCrosshair() - origin);
    // What lies under the crosshair can be nearer than the muzzle, and the line to it then runs
    // backward. A negative dot product means more than 90 degrees between the two, and the
    // camera's forward is taken instead.
    const bool isBehindMuzzle = Dot(direction, weapon.Muzzle->Forward()) < 0;
    if (isBehindMuzzle && !weapon.IgnoreMuzzleDirection) direction = Camera->Object().Forward();
    // The scatter is added to a vector of length 1, so its size sets the angle: 0.1 at right
    // angles turns the shot by about 5.7 degrees.
    return ShootFromAt(owner, origin, direction + scatterVector, maxShotDistance);
}

Vec3 TargetManager::PointUnderCrosshair() const {
    const Vec2 pixel = CurrCrosshairPosition();
    // As the shot itself, it looks through triggers.
    const std::optional<RayHit> hit = LookThrough(pixel, {ShootingLayerMask, Triggers::Ignore});
    // With nothing in sight, a point at the far clip stands in, so there is still a direction to
    // shoot in.
    return hit ? hit->Point : Camera->ScreenRay(pixel).At(Camera->FarClip);
}

CastResult TargetManager::ShootAt(HitEntity& owner, Vec3 direction, float maxShootDistance) const {
    return ShootFromAt(owner, owner.Position() + HumanoidWeaponHoldPosition, direction, maxShootDistance);
}

CastResult TargetManager::ShootFromAt(HitEntity& owner, Vec3 fromPos, Vec3 direction, float maxShootDistance) const {
    return CastWithRay(owner, {fromPos, Normalized(direction)}, maxShootDistance);
}

CastResult TargetManager::CastWithRay(HitEntity& owner, const Ray& ray, float maxDistance) const {
    if (maxDistance <= 0) maxDistance = Camera->FarClip;
    // Triggers are no obstacle: a shot goes through the zone round a fighter, to the body inside.
    const std::optional<RayHit> hit =
        Physics::Raycast(ray.Origin, ray.Direction, maxDistance, {ShootingLayerMask, Triggers::Ignore});
    if (!hit) return {.HitPosition = ray.At(maxDistance), .HitVector = ray.Direction, .RayLength = maxDistance};

    Ref<HitEntity> entity = hit->Collider->Get<HitEntity>();
    // A shooter who hits a part of his own body gets no HitEntity and the Default type, but the
    // ray still ends there.
    if (entity && Weapons::WholeBodyOf(entity) == &owner) entity = nullptr;
    return {
        .TargetObject = hit->Collider->Object(),
        .HitPosition = hit->Point,
        .TargetType = entity && IsEnemy(owner, entity) ? TargetType::Enemy : TargetType::Default,
        .HitEntity = entity,
        .HitVector = ray.Direction,
        .RayLength = hit->Distance,
    };
}

}  // namespace Game::Character
