#include "vehicles/Register.h"

#include "platform/content/Types.h"
#include "vehicles/VehicleSource.h"
#include "vehicles/bicycle/DrivableBike.h"
#include "vehicles/motorcycle/DrivableMotorcycle.h"
#include "vehicles/status/DestroyedCar.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game {

void RegisterVehiclesTypes() {
    using namespace Vehicle;
    Types::Register<DrivableVehicle, DrivableMotorcycle, DrivableBike, VehicleSource, VehicleStatus, DestroyedCar>();
}

}  // namespace Game
