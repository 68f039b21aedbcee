#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Vector.h"

namespace Platform {

/// A rotation; starts as none. `a * b` applies b first, and `rotation * vector` turns the vector.
using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Degrees, applied roll (z), pitch (x), yaw (y). Positive pitch looks down, positive yaw to the right.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}

/// Each angle in 0..360, the pitch within a quarter turn of level.
Vec3 ToEuler(Quat rotation);

/// No rotation for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns z to `forward`, with y as near to `up` as it gets. No rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Up);

/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// 0..180 degrees.
float Angle(Quat a, Quat b);

// All of these take the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// A place and a heading.
struct Pose {
    Vec3 Position;
    Quat Rotation;

    Vec3 operator*(Vec3 point) const { return Position + Rotation * point; }
    Pose operator*(const Pose& child) const { return {*this * child.Position, Rotation * child.Rotation}; }
    bool operator==(const Pose&) const = default;
};

inline Pose Inverse(const Pose& pose) {
    const Quat back = Inverse(pose.Rotation);
    return {back * -pose.Position, back};
}

/// Scales, then turns, then moves.
Mat4 ToMatrix(const Pose& pose, Vec3 scale = One);

}  // namespace Platform
