#include "vehicles/controller/VehicleController.h"
#include "items/progress/StatsManager.h"
#include "player/body/Player.h"

namespace Game::Vehicle {

void VehicleController::AdvancePlayerStats() {
    // He goes on getting his breath and his health back at the wheel.
    if (player->stats && player->stats->stamina) player->stats->stamina->DoFixedUpdate();
    player->Health->DoFixedUpdate();
}

}  // namespace Game::Vehicle
