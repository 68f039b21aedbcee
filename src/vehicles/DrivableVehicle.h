#pragma once

#include "foundation/Game.h"
#include "vehicles/VehicleType.h"

namespace Game::Vehicle {

/// The root of every vehicle, and the handle by which the rest of the game passes one around. Each kind derives from
/// it and answers for what is its own.
class DrivableVehicle : public Component {
public:
    /// A kind that does not say otherwise is driven as a car.
    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
};

}  // namespace Game::Vehicle
