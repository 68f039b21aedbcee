#include "player/interactions/PlayerInteractionsManager.h"

#include "vehicles/DrivableVehicle.h"

namespace Game::Character {

void PlayerInteractionsManager::Describe(Fields<PlayerInteractionsManager>& fields) {
    fields.Watch("LastDrivableVehicle", &PlayerInteractionsManager::LastDrivableVehicle);
    fields.Watch("inVehicle", &PlayerInteractionsManager::inVehicle);
}

}  // namespace Game::Character
