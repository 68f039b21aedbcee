/*
 * Measures, projects and turns vectors. Slerp and RotateTowards treat direction and length apart:
 * TurnedBy gives a turned unit vector, which is then scaled by a length blended on its own.
 * Vectors too short to have a direction move in a straight line instead.
 */
#include "platform/core/Vector.h"

#include "platform/core/Rotation.h"

namespace Platform {
namespace {

/// Turns the direction of `from` towards that of `to`.
Vec3 TurnedBy(Vec3 from, Vec3 to, float degrees) {
    const Vec3 direction = Normalized(from);
    const Vec3 axis = Normalized(Cross(direction, Normalized(to)));
    // Same or opposite directions give no axis, so any perpendicular stands in.
    return AngleAxis(degrees, axis == Zero ? Perpendicular(direction) : axis) * direction;
}

bool BothHaveDirection(Vec3 a, Vec3 b) {
    return Length(a) >= ShortestDirection && Length(b) >= ShortestDirection;
}

}  // namespace

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 level = Normalized(Cross(Normalized(v), Right));
    // Only a `v` along x, or without direction, ends up with Up.
    return level == Zero ? Up : -level;
}

float Angle(Vec3 a, Vec3 b) {
    if (!BothHaveDirection(a, b)) return 0;
    // atan2 stays accurate near 0 and 180 degrees and needs no unit vectors.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign(0) is 1, so opposite vectors give 180 rather than 0.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (!BothHaveDirection(from, to)) return Lerp(from, to, t);
    return TurnedBy(from, to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange) {
    if (!BothHaveDirection(current, target)) return MoveTowards(current, target, maxLengthChange);
    // The smaller angle prevents overshooting: 30 degrees apart with a limit of 45 turns by 30.
    return TurnedBy(current, target, std::min(Angle(current, target), maxDegrees)) *
           MoveTowards(Length(current), Length(target), maxLengthChange);
}

}  // namespace Platform
