#pragma once

#include "player/sensors/SurfaceSensor.h"

namespace Game::Character {

/// The hero's own surface sensor, which also tells the camera's underwater look where the surface is.
class PlayerSurfaceSensor final : public SurfaceSensor {
    void OnPhysicsStep() override;
};

}  // namespace Game::Character
