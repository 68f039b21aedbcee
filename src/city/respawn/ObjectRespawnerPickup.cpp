/*
 * A returning pickup counts as lost only if PickUpManager says it was taken; without a PickUp it
 * never does.
 */
#include "city/respawn/ObjectRespawners.h"
#include "items/pickups/PickUp.h"
#include "items/pickups/PickUpManager.h"

namespace Game::GlobalComponent {

bool ObjectRespawnerPickup::ObjectDestroyedCondition(SceneObject& go) {
    const Ref<PickUp> pickUp = go.Get<PickUp>();
    return pickUp && PickUpManager::Instance()->PickupWasTaked(*pickUp);
}

}  // namespace Game::GlobalComponent
