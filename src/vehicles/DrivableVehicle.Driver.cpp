/*
 * Seats a dummy driver, and empties the seat again when he returns to the pool or the vehicle is
 * deep in water.
 */
#include "vehicles/DrivableVehicle.h"
#include "foundation/pool/PoolManager.h"
#include "npc/status/DriverStatus.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

void DrivableVehicle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    // Null leaves the present driver in place.
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    WatchSeat(CurrentDriver);
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {this, [this](SceneObject&) {
                                                               DummyDriver = nullptr;
                                                               // The hero who took this car over keeps his seat.
                                                               if (!IsPlayersLastVehicle()) ResetDriver();
                                                           }});
}

void DrivableVehicle::DrowningDummyDriver() {
    if (!DeepInWater || !DummyDriver) return;
    // The ragdoll may not wake up, and it gets the surface's height as of this step.
    DummyDriver->DropRagdoll(nullptr, Zero, /*canWakeUp=*/false, /*isOnWater=*/true, waterHeight);
    ResetDriver();
}

}  // namespace Game::Vehicle
