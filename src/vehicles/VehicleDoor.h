#pragma once

namespace Game::Vehicle {

/// The front doors, on the driver's side and on the other.
enum class VehicleDoor { LeftDoor, RightDoor };

}  // namespace Game::Vehicle
