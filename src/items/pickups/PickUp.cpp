#include "items/pickups/PickUp.h"

#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"
#include "items/pickups/PickUpManager.h"
#include "platform/physics/Collider.h"
#include "player/sensors/CharacterSensor.h"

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

bool PickUp::IsPlayer(const Collider& other) {
    // A car's driver is the other way in, which comes with the vehicles.
    return other.Object().Get<CharacterSensor>() != nullptr;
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
