/*
 * Names the kinds of vehicle; `None` is -1, so `Car` is 0.
 */
#pragma once

namespace Game::Vehicle {

enum class VehicleType { None = -1, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Aircraft, Mech };

}  // namespace Game::Vehicle
