#pragma once

#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

/// Two wheels and an engine, ridden in the open: whoever rides one stays in full view.
class DrivableMotorcycle : public DrivableVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
};

}  // namespace Game::Vehicle
