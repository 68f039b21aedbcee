/*
 * Feeds a fighter's list of targets from the colliders that enter and leave its trigger. Both
 * handlers ignore events until the controller is set and initialised, then look for the entity
 * among the collider's parents, because the collider may sit on a child object.
 */
#include "npc/combat/NPCSensor.h"

#include "foundation/GameManager.h"
#include "npc/combat/SmartHumanoidController.h"
#include "platform/physics/Collider.h"
#include "player/entity/HitEntity.h"

namespace Game::Enemy {

void NPCSensor::Describe(Fields<NPCSensor>& fields) {
    fields.Add("DebugLog", &NPCSensor::DebugLog);
    fields.Add("SmartNpcController", &NPCSensor::SmartNpcController);
}

void NPCSensor::OnTriggerEnter(Collider& other) {
    if (!SmartNpcController || !SmartNpcController->IsInited()) return;
    if (const Ref<HitEntity> entity = other.GetInParents<HitEntity>()) SmartNpcController->AddTarget(entity, false);
    // This runs even when no entity was found, since a vehicle's collider need not have a
    // HitEntity above it.
    SmartNpcController->AddVehicleTargets(other);
}

void NPCSensor::OnTriggerExit(Collider& other) {
    if (!SmartNpcController || !SmartNpcController->IsInited()) return;
    const Ref<HitEntity> entity = other.GetInParents<HitEntity>();
    if (!entity) return;
    SmartNpcController->RemoveTarget(entity, true);
    // Both the sensor's own switch and the global one must be on for the message.
    if (DebugLog && GameManager::ShowDebugs)
        Log::Info("{} left the sight of {}", entity->Object().Name(), Object().Name());
}

}  // namespace Game::Enemy
