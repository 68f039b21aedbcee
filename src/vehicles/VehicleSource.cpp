/*
 * Leads from a vehicle's trigger box back to the vehicle and tells whether the player has it. Both
 * lookups are kept once they succeed, and a failed one is tried again on the next call.
 */
#include "vehicles/VehicleSource.h"

#include "platform/physics/BoxCollider.h"
#include "player/entity/HitEntity.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

void VehicleSource::Describe(Fields<VehicleSource>& fields) {
    fields.Watch("owner", &VehicleSource::owner);
}

Ref<DrivableVehicle> VehicleSource::RootVehicle() {
    if (!owner) owner = GetInParents<DrivableVehicle>();
    return owner;
}

Ref<BoxCollider> VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = Get<BoxCollider>();
    return sourceCollider;
}

bool VehicleSource::IsPlayerInVehicle() {
    // `Inactive::Include` lets a status on a switched-off child be found too. No vehicle or no
    // status means false.
    const Ref<DrivableVehicle> vehicle = RootVehicle();
    const Ref<HitEntity> status = vehicle ? vehicle->GetInChildren<HitEntity>(Inactive::Include) : nullptr;
    return status && status->Faction == Faction::Player;
}

}  // namespace Game::Vehicle
