#pragma once

#include "npc/controllers/BaseControllerNPC.h"

namespace Game::Vehicle {
enum class VehicleType;
}

namespace Game::Enemy {

/// Climbs out of a vehicle by the clip of its kind, then fights, flees, or dies if it was dead at the wheel. While the
/// clip plays the NPC cannot be given another behaviour.
class VehicleInteractionsControllerNPC final : public BaseControllerNPC {
public:
    static void Describe(Fields<VehicleInteractionsControllerNPC>& fields);

    void StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    /// At the end of the exit clip.
    void OnFinishExitAnimation();

private:
    bool lastDriverDeadStatus = false;
};

}  // namespace Game::Enemy
