#pragma once

#include "foundation/Game.h"

namespace Platform {
class Camera;
}

namespace Game::Character {

/// The pose that is shown during a change of mode, on its way from the old mode's to the new one's.
class CameraTransform {
public:
    CameraTransform() = default;
    explicit CameraTransform(const Camera& camera);

    /// Chases the pose that the camera has been given, and gives the camera its own instead. The smoothing time
    /// `speed` shrinks to nothing over `timeMax` seconds. False once it has arrived.
    bool Interpolate(Camera& camera, float speed, float timeMax);

private:
    Vec3 pos, posVel;
    Quat rot;
    Vec3 rotVel;  ///< degrees a second of pitch, yaw and roll
    float fov = 0, fovVel = 0;
    float timeout = 0;  ///< s since it began
    float speedRatio = 1;
};

}  // namespace Game::Character
