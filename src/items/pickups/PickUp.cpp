#include "items/pickups/PickUp.h"

#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"
#include "items/pickups/PickUpManager.h"
#include "platform/physics/Collider.h"
#include "player/sensors/CharacterSensor.h"
#include "vehicles/VehicleSource.h"

namespace Game {

void PickUp::Describe(Fields<PickUp>& fields) {
    fields.Add("ID", &PickUp::ID);
    fields.Add("RotateCenter", &PickUp::RotateCenter);
    fields.Method("ResetID", &PickUp::ResetID);
}

void PickUp::OnCreated() {
    if (IsUniquePickup()) PickUpManager::Instance()->RegisterUniquePickup(*this);
}

void PickUp::Init() {
    PickUpManager::Instance()->ForgetTaken(*this);
}

void PickUp::OnFrame() {
    if (RotateCenter) RotateCenter->Rotate(Up * SpinPerFrame);
}

// What was dropped and is no longer near anyone goes back, so that the pool has it for the next.
void PickUp::SlowUpdate() {
    if (!IsUniquePickup() && !SectorManager::Instance()->IsInActiveSector(Position())) ReturnPickup();
}

// The hero on foot, or a vehicle that he drives.
bool PickUp::IsPlayer(const Collider& other) {
    if (other.Object().Get<CharacterSensor>()) return true;
    const Ref<Vehicle::VehicleSource> vehicle = other.Object().Get<Vehicle::VehicleSource>();
    return vehicle && vehicle->IsPlayerInVehicle();
}

void PickUp::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && CanBeTaken()) TakePickUp();
}

void PickUp::TakePickUp() {
    PickUpManager::Instance()->OnTakedPickup(*this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    PoolManager& pool = *PoolManager::Instance();
    if (pool.PrefabOf(Object())) {
        pool.ReturnToPool(Object());
    } else {
        Object().Destroy();
    }
}

}  // namespace Game
