#include "vehicles/Register.h"

#include "platform/content/Types.h"
#include "vehicles/VehicleSource.h"
#include "vehicles/bicycle/DrivableBike.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/motorcycle/DrivableMotorcycle.h"
#include "vehicles/police/PoliceSiren.h"

namespace Game {

void RegisterVehiclesTypes() {
    using namespace Vehicle;
    Types::Register<DrivableVehicle, DrivableMotorcycle, DrivableBike, VehicleSource, DummyDriver, PoliceSiren>();
}

}  // namespace Game
