/*
 * Builds quaternions from angles, axes and directions, reads them back as angles, and blends
 * between them. Angles come in and go out in degrees; radians appear only inside. Slerp and
 * RotateTowards both end in SlerpUnclamped, which normalises so that rounding does not build up
 * over repeated turns.
 */
#include "platform/core/Rotation.h"

namespace Platform {
namespace {

/// Rounding must not turn a level 0 into 359.99997, which callers would take for a full turn.
float ToFullCircle(double radians) {
    constexpr double Noise = 1e-4;  // degrees
    const double degrees = radians * (180 / std::numbers::pi);
    if (std::abs(degrees) < Noise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Up) * glm::angleAxis(Radians(degrees.x), Right) *
           glm::angleAxis(Radians(degrees.z), Forward);
}

Vec3 ToEuler(Quat rotation) {
    // Doubles, because near the vertical the yaw is read from two tiny numbers.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is never negative, which keeps the pitch within a quarter turn: 30 degrees down
    // gives 30, 30 degrees up gives 330.
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));

    // Straight up or down, yaw and roll turn about the same axis: all of the turn is called yaw.
    constexpr double Vertical = 1e-5;
    if (level < Vertical) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Zero ? NoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Zero) return NoRotation;
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // Here `up` is zero or parallel to `forward` and cannot fix the roll.
    if (x == Zero) return FromToRotation(Forward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel directions have no cross product. If they are opposite, a half turn about any
    // perpendicular will do; if they are the same, the angle is 0.
    return AngleAxis(Angle(from, to), axis == Zero ? Perpendicular(from) : axis);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same rotation; dropping the sign of w picks the shorter turn, so 270
    // degrees reads as 90.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A negative dot product means the long way round, so `to` is negated first.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle <= maxDegrees || angle == 0 ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

Mat4 ToMatrix(const Pose& pose, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(pose.Rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(pose.Position, 1)};
}

}  // namespace Platform
