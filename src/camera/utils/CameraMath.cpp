/*
 * Converts between directions and angles, and eases values towards a target. The caller keeps the
 * velocity between calls, one for each value it eases, and Damp updates it in place.
 */
#include "camera/utils/CameraMath.h"

namespace Game::Character {

namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime) {
    constexpr float ShortestTime = 0.0001f;
    // The lower limit keeps a smoothTime of 0 from dividing by zero; the value then all but jumps
    // to its target.
    const float omega = 2 / std::max(smoothTime, ShortestTime);
    const float x = omega * Time::Delta();
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
    const T change = current - target;
    const T drift = (velocity + change * omega) * Time::Delta();
    velocity = (velocity - drift * omega) * decay;
    const T rest = (change + drift) * decay;
    // A rest that points against the change has passed the target, so it lands there and stops.
    if (glm::dot(change, rest) >= 0) return target + rest;
    velocity = {};
    return target;
}

}  // namespace

Spherical ToSpherical(Vec3 direction) {
    // An upright direction has no heading and gets a yaw of 0, which is +z.
    return {std::atan2(direction.x, direction.z), std::atan2(direction.y, Length(Flat(direction)))};
}

Vec3 ToCartesian(Spherical angles) {
    const float level = std::cos(angles.Pitch);
    return {std::sin(angles.Yaw) * level, std::sin(angles.Pitch), std::cos(angles.Yaw) * level};
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime) {
    return Damp(current, target, velocity, smoothTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime) {
    return Damp(current, target, velocity, smoothTime);
}

}  // namespace Game::Character
