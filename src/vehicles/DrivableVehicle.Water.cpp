/*
 * Follows the vehicle's contact with water. Each physics step copies the surface's height from the
 * sensor, and the routine compares it with the vehicle every WaterCheckPeriod to set DeepInWater,
 * so that flag can lag behind the height. Depth then brings drag, and drowning for whoever is in
 * the seat.
 */
#include "vehicles/DrivableVehicle.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/RigidBody.h"
#include "player/sensors/WaterSensor.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Vehicle {

void DrivableVehicle::OnEnabled() {
    StopVehicle();
    Run(WaterRoutine());
}

Routine DrivableVehicle::WaterRoutine() {
    while (true) {
        const Ref<RigidBody> body = MainRigidbody();
        const Vec3 root = body ? body->Position() : Position();
        // The limit shrinks as the vehicle tips over: with MaxAcceptableWaterHigh 1 it lies 1 m
        // above the root when upright, level with it on its side, and 1 m below it upside down.
        DeepInWater = waterHeight > root.y + Object().Up().y * MaxAcceptableWaterHigh;
        co_await Seconds(WaterCheckPeriod);
    }
}

void DrivableVehicle::ApplyWaterDrag() {
    const Ref<RigidBody> body = MainRigidbody();
    if (!body || body->IsKinematic()) return;
    // At most 1, so the drag can stop the body but not push it backwards. With WaterDrag 2 and a
    // step of 0.02 s it takes 4% of the velocity.
    const float share = std::min(WaterDrag * Time::StepLength, 1.f);
    body->AddForce(body->Velocity() * -share, Push::VelocityChange);
    body->AddTorque(body->AngularVelocity() * -share, Push::VelocityChange);
}

void DrivableVehicle::OnPhysicsStep() {
    verySlowUpdateProc.ProceedOnFixedUpdate();
    if (hitTimer > -1) hitTimer -= 2 * Time::StepLength;

    // The sensor is optional: a vehicle without one is never in water.
    const bool inWater = WaterSensor && WaterSensor->InWater();
    waterHeight = WaterSensor ? WaterSensor->CurrWaterSurfaceHeight() : Character::WaterSensor::DefaultSurfaceHeight;
    if (inWater) {
        const Vec3 position = Position();
        visualEffectPosition = {position.x, waterHeight, position.z};
        Vec3 ahead = Object().Forward();
        ahead.y = 0;
        // A vehicle standing on its nose has no level direction, and a zero vector cannot be
        // normalized.
        if (LengthSquared(ahead) < 1e-6f) ahead = Platform::Forward;
        Effects::VisualEffectsManager::Instance()->PlayEffect(WaterEffect, Object(), visualEffectPosition,
                                                              Normalized(ahead));
        if (DeepInWater) ApplyWaterDrag();
        // In shallow water, or with an empty seat, the step ends here.
        if (!DeepInWater || !CurrentDriver) return;
        CurrentDriver->Drowning(waterHeight, 1);
        RaiseDrowning();
    } else if (const Ref<Effects::VisualEffectsManager> effects = Effects::VisualEffectsManager::Instance()) {
        effects->StopEffect(WaterEffect, Object());
    }
    // Comes after Drowning, because this empties the seat that Drowning needs.
    DrowningDummyDriver();
    CheckLocationOnGround();
}

}  // namespace Game::Vehicle
