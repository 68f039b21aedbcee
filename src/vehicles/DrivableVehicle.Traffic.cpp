#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

void DrivableVehicle::ReturnTrafficDriver() {}

bool DrivableVehicle::HasTrafficDriver() const {
    return false;
}

}  // namespace Game::Vehicle
