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
    /// `speed` shrinks to nothing over `timeMax` seconds. False once it has arrived. The way goes round `pivot`, the
    /// point that the new mode follows, at the distances of the two poses, never through it.
    bool Interpolate(Camera& camera, float speed, float timeMax, Vec3 pivot);

private:
    /// Where the pose stands about the pivot: its bearing, its distance over the ground and its height above it.
    struct Orbit {
        float yaw = 0;  ///< degrees
        float reach = 0, height = 0;
    };
    static Orbit OrbitOf(Vec3 offset);

    Vec3 pos;
    Orbit orbit, orbitVel;
    bool orbiting = false;
    float aim = 0, aimVel = 0;  ///< degrees of heading away from facing the pivot
    Quat rot;
    Vec3 rotVel;  ///< degrees a second of pitch, yaw and roll
    float fov = 0, fovVel = 0;
    float timeout = 0;  ///< s since it began
    float speedRatio = 1;
};

}  // namespace Game::Character
