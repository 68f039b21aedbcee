#include "player/pose/CloakPositionFixer.h"

#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/bicycle/DrivableBike.h"

namespace Game::Character {

// Each move is made once, so that whatever else places the cape in the meantime keeps its say.
void CloakPositionFixer::OnFrame() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const bool onBike =
        interactions && interactions->inVehicle && interactions->LastDrivableVehicle.As<Vehicle::DrivableBike>();
    if (onBike && inNormalPosition) {
        Object().SetLocalPosition(LocalPositionOnBike);
        inNormalPosition = false;
    } else if (!onBike && !inNormalPosition) {
        Object().SetLocalPosition(normalPosition);
        inNormalPosition = true;
    }
}

}  // namespace Game::Character
