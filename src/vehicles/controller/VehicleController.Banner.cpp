/*
 * Shows or hides the drowning message on the danger indicator, and does nothing when there is no
 * indicator to use.
 */
#include "vehicles/controller/VehicleController.h"
#include "interface/hud/DangerIndicator.h"

namespace Game::Vehicle {

void VehicleController::ShowDrowning(bool drowning) {
    const Ref<DangerIndicator> banner = DangerIndicator::IfAny();
    if (!banner) return;
    if (drowning) {
        banner->Activate("You are drowning.");
    } else {
        banner->Deactivate();
    }
}

}  // namespace Game::Vehicle
