/*
 * Plays the gear shift sound at the car's position when ProceedEngineSound changes the clip;
 * without a manager or sound, nothing plays.
 */
#include "vehicles/car/CarController.h"
#include "city/audio/PointSoundManager.h"
#include "vehicles/details/VehicleSound.h"

namespace Game::Vehicle {

void CarController::PlayGearShift() {
    const Ref<PointSoundManager> sounds = PointSoundManager::Instance();
    if (sounds && vehicleSound && vehicleSound->GearShiftSound)
        sounds->PlaySoundAtPoint(Position(), vehicleSound->GearShiftSound, 1);
}

}  // namespace Game::Vehicle
