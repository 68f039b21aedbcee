#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// A direction as two angles, in radians.
struct Spherical {
    float Yaw = 0;
    float Pitch = 0;  ///< positive looks up
};

Spherical ToSpherical(Vec3 direction);
Vec3 ToCartesian(Spherical angles);

/// The level direction of a vector; zero for one that is upright.
inline Vec3 VectorXZ(Vec3 v) {
    return Normalized(Flat(v));
}

/// The same heading without any roll.
inline Quat CorrectRotationUp(Quat rotation) {
    return LookRotation(rotation * Forward);
}

// One frame or step of a critically damped approach, which takes about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime);

}  // namespace Game::Character
