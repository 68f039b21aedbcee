// A fighter against someone in a vehicle: the driver while he can be hurt, else the vehicle.

#include "npc/combat/SmartHumanoidController.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/Collider.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Enemy {
namespace {

// Decides what of a vehicle is attacked, its driver or its status. AddVehicleTargets files them in
// the sight lists when the vehicle is noticed; ThroughArmour runs after the choice and trades an
// armoured vehicle's driver for the status.
Ref<HitEntity> HealthOf(Vehicle::DrivableVehicle& vehicle) {
    return vehicle.GetVehicleStatus();
}

}  // namespace

bool SmartHumanoidController::EnemyTargetInCar(const HitEntity& target) {
    return dynamic_cast<const DriverStatus*>(&target) != nullptr;
}

bool SmartHumanoidController::IsVehiclePart(const HitEntity& target) {
    const Ref<Vehicle::DrivableVehicle> vehicle = target.GetInParents<Vehicle::DrivableVehicle>();
    // True only for the vehicle's own status; its driver, though under the same vehicle, gives
    // false.
    return vehicle && HealthOf(*vehicle).Get() == &target;
}

Ref<HitEntity> SmartHumanoidController::ThroughArmour(const Ref<HitEntity>& target) {
    const Ref<DriverStatus> seat = target.As<DriverStatus>();
    if (!seat || !seat->InArmoredVehicle()) return target;
    const Ref<Vehicle::DrivableVehicle> vehicle = seat->GetInParents<Vehicle::DrivableVehicle>();
    const Ref<HitEntity> status = vehicle ? HealthOf(*vehicle) : nullptr;
    // Without a vehicle or a status above him, the driver himself stays the target.
    return status ? status : target;
}

void SmartHumanoidController::AddVehicleTargets(Collider& other) {
    const Ref<Vehicle::DrivableVehicle> vehicle = other.GetInParents<Vehicle::DrivableVehicle>();
    if (!vehicle) return;
    const Ref<HitEntity> status = HealthOf(*vehicle);
    if (vehicle->CurrentDriver) {
        if (vehicle->DriverIsVulnerable()) {
            AddTarget(vehicle->CurrentDriver, true);
        } else {
            AddTarget(status, false);
        }
    }
    // With or without a driver; the secondary list is asked last, so an empty vehicle waits behind
    // the targets of the other two.
    if (VehiclesAsTargets) AddTarget(status, true);
}

}  // namespace Game::Enemy
