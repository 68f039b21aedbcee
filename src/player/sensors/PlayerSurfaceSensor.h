#pragma once

#include "player/sensors/SurfaceSensor.h"

namespace Game::Character {

/// The hero's own surface sensor.
class PlayerSurfaceSensor final : public SurfaceSensor {};

}  // namespace Game::Character
