#pragma once

#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

/// A bicycle, which only the player rides, pedalling it himself.
class DrivableBike : public DrivableVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
};

}  // namespace Game::Vehicle
