/*
 * Gives the robot's car form its own start and its damage in deep water. Init stands in for
 * DrivableCar's and doesn't call it, so the switch to wheels that are only shown doesn't happen
 * here, while the physics step adds its check and then runs the base one.
 */
#include "vehicles/car/DrivableCarForTransformer.h"

#include "npc/status/DriverStatus.h"
#include "platform/physics/RigidBody.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/details/VehicleSpecific.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

void DrivableCarForTransformer::Init() {
    // The robot's state goes on in its car form: the same health and the same paint.
    if (!VehicleControllerPrefab) throw Error("{} DrivableVehicle is missing VehicleControllerPrefab", Object().Name());
    if (const Ref<VehicleStatus> status = GetVehicleStatus()) status->Initialization(false);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeColor(m_Renderers);
    if (WaterSensor) WaterSensor->Init();
}

void DrivableCarForTransformer::OnPhysicsStep() {
    const float height = VehicleSpecificPrefab ? VehicleSpecificPrefab->MaxHeight : 0;
    const Ref<RigidBody> body = MainRigidbody();
    // Half of MaxHeight above the body: with a height of 2, damage starts once the body sinks
    // below -15, since -15 + 1 = -14. Without a details prefab the body's own height is compared.
    const float top = (body ? body->Position().y : Position().y) + height / 2;
    if (CurrentDriver && CurrentDriver->IsPlayer() && top < waterDepth)
        CurrentDriver->OnHit({.Type = DamageType::Water, .Damage = DamagePerDrow * Time::StepLength});
    DrivableCar::OnPhysicsStep();
}

}  // namespace Game::Vehicle
