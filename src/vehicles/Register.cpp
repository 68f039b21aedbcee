/*
 * Enters the vehicle components and the vehicle paint lists into the type registry, all from a
 * single function. Including a header here registers nothing by itself; a type has to stand in one
 * of the lists.
 */
#include "vehicles/Register.h"

#include "platform/content/Types.h"
#include "vehicles/OnCollisionEnterRerouting.h"
#include "vehicles/VehicleSource.h"
#include "vehicles/VehiclesColorList.h"
#include "vehicles/autopilot/Autopilot.h"
#include "vehicles/bicycle/DrivableBike.h"
#include "vehicles/car/CarController.h"
#include "vehicles/car/DrivableCarForTransformer.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/details/VehicleSound.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/motorcycle/DrivableMotorcycle.h"
#include "vehicles/police/PoliceSiren.h"
#include "vehicles/status/DestroyedCar.h"
#include "vehicles/status/VehicleDamageModels.h"
#include "vehicles/status/VehicleStatus.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game {

// The function sits in `Game`, so the using line means `Game::Vehicle` and the lists can name its
// types without a prefix.
void RegisterVehiclesTypes() {
    using namespace Vehicle;
    Types::Register<DrivableVehicle, DrivableMotorcycle, DrivableBike, DrivableCar, DrivableCarForTransformer,
                    VehicleSource, OnCollisionEnterRerouting, VehicleStatus, DestroyedCar, VehicleDamageModels>();
    Types::Register<VehicleController, CarController, SimpleWheelController>();
    Types::Register<VehicleSpecific, CarSpecific, VehicleSound>();
    // A paint list is data with a file ending of its own, not a component, so it takes the asset
    // call.
    Types::RegisterAssets<VehiclesColorList>();
    Types::Register<DummyDriver, PoliceSiren, Autopilot, CollisionTrigger>();
}

}  // namespace Game
