#include "weapons/explosions/Explosion.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Effects {
namespace {

constexpr float MinLift = 0.3f;  ///< of the blast's force, upward, at the least; at the most all of it
constexpr float NoTorque = 1e-10f;

}  // namespace

void Explosion::ExplodeVehicle(Vehicle::VehicleStatus& status, const Blast& blast) {
    // One that the blast destroyed is home in its pool already.
    const Ref<Vehicle::DrivableVehicle> vehicle = status.rootDrivableVehicle;
    if (!vehicle || !vehicle->Object().IsActive()) return;
    const Ref<RigidBody> body = vehicle->MainRigidbody();
    if (!body || body->Mass() < MinMassToBeExploded || TargetIsBlocked(blast)) return;

    const bool heavy = vehicle->GetVehicleType() == Vehicle::VehicleType::Tank;
    const float force = (heavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car) * blast.Force;
    const Vec3 push = force * (blast.Direction + Up * Random.Range(MinLift, 1.f));
    // It tips away from the blast: over its far side when hit from below, the other way when hit from above.
    const float side = blast.Direction.y < 0 ? 1.f : -1.f;
    // Far more than it needs: the body's top angular speed is what it turns at.
    const Vec3 torque = force * side * Cross(blast.Direction, Up) * body->Mass();
    body->AddImpulse(push);
    if (LengthSquared(torque) >= NoTorque) body->AddTorque(torque, Push::Impulse);
}

}  // namespace Game::Effects
