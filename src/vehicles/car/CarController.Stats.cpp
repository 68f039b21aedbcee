/*
 * Scales the car's limits by the player's stats, or leaves them unscaled when there are none.
 */
#include "vehicles/car/CarController.h"
#include "items/progress/StatsManager.h"
#include "player/body/Player.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

float CarController::CalcMaxSpeed(bool isReverse) {
    if (!DrivableVehicle) return 0;
    // Reverse gets half: a MaxSpeed of 120 with a stat of 1.2 allows 144 forward and 72 back.
    const float forward = DrivableVehicle->MaxSpeed * (isReverse ? 0.5f : 1.f);
    return player && player->stats ? forward * player->stats->GetPlayerStat(StatsList::DrivingMaxSpeed) : forward;
}

float CarController::AccelerationStat() const {
    return player && player->stats ? player->stats->GetPlayerStat(StatsList::CarAcceleration) : 1;
}

}  // namespace Game::Vehicle
