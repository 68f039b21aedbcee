/*
 * Steers a projectile by setting its position in each physics step, leg by leg. With a goal it
 * flies unarmed to a waypoint and then, armed, to a point or a followed entity; a plain launch
 * leaves the motion to the body and arms it after a short distance. The Init overloads choose the
 * first leg, and BeginLeg resets what a leg measures from.
 */
#include "weapons/projectiles/HomingProjectile.h"

#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "weapons/WholeBody.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Weapons {

void HomingProjectile::Describe(Fields<HomingProjectile>& fields) {
    fields.Extends<Projectile>();
    fields.Add("FirstPoint", &HomingProjectile::FirstPoint);
    fields.Add("Speed", &HomingProjectile::Speed);
}

void HomingProjectile::Init(const Launch& launch) {
    Projectile::Init(launch);
    BeginLeg(Leg::Simple);
}

void HomingProjectile::Init(Vec3 position, const Launch& launch) {
    Projectile::Init(launch);
    endPosition = position;
    // FirstPoint is turned by the rotation at launch, so the object must be placed and turned
    // before Init.
    waypoint = Position() + Object().ToWorldDirection(FirstPoint);
    BeginLeg(Leg::ToFirstPoint);
}

void HomingProjectile::Init(HitEntity& target, const Launch& launch) {
    // It follows the whole of a body of which the target is a part.
    const Ref<HitEntity> whole = WholeBodyOf(target);
    HitEntity& followed = whole ? *whole : target;
    // This sets a fixed goal first; the steps then refresh it from the target while that is still
    // there.
    Init(followed.AimPoint(), launch);
    currentTarget = followed;
    targetDeactivations = followed.Object().Deactivations();
}

void HomingProjectile::DeInit() {
    Projectile::DeInit();
    // Disarmed on its way to the pool, so that its next flight does not start with a live
    // collider.
    SetArmed(false);
    currentTarget = nullptr;
}

void HomingProjectile::BeginLeg(Leg next) {
    leg = next;
    startPosition = Position();
    homingStep = 0;
    SetArmed(leg == Leg::ToTarget);
}

void HomingProjectile::SetArmed(bool armed) {
    Require<Collider>().SetEnabled(armed);
}

void HomingProjectile::OnPhysicsStep() {
    // A changed count means that the target has been switched off since the launch, even if it is
    // active again. endPosition then keeps its last value.
    if (currentTarget && currentTarget->Object().Deactivations() != targetDeactivations) currentTarget = nullptr;
    if (currentTarget) endPosition = currentTarget->AimPoint();

    if (leg == Leg::Simple && Distance(Position(), startPosition) >= ArmingDistance) SetArmed(true);
    if (leg == Leg::ToFirstPoint) {
        FlyTowards(waypoint);
        // There is no else: the step that reaches the waypoint also flies the first stretch of the
        // next leg.
        if (Distance(Position(), waypoint) < WaypointReach) BeginLeg(Leg::ToTarget);
    }
    if (leg == Leg::ToTarget) FlyTowards(endPosition);
}

void HomingProjectile::FlyTowards(Vec3 goal) {
    homingStep += Time::StepLength * Speed;
    // Measured from the start of the leg, not from the last position. At 10 m/s and a step of 0.02
    // s, the fifth step puts it 1 m along the line to the present goal.
    Object().SetPosition(MoveTowards(startPosition, goal, homingStep));
    Object().LookAt(goal);
}

void HomingProjectile::HitDirectly(HitEntity& victim, const Contact& contact) const {
    victim.OnHit({.Type = DamageType::Explosion,
                  .Owner = currentOwner,
                  .Damage = ProjectileDamage,
                  .Position = contact.Point,
                  .Vector = contact.Normal});
}

void HomingProjectile::Explode(Effects::Explosion& explosion) const {
    explosion.Init(currentOwner, ExplosionDamage, ExplosionRange);
}

}  // namespace Game::Weapons
