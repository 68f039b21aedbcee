#pragma once

#include <fmt/format.h>

#include <glm/glm.hpp>

#include "platform/core/Scalar.h"

namespace Platform {

// Metres; x right, y up, z forward. Vectors start as zero, and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};

/// A vector shorter than this has no direction.
inline constexpr float ShortestDirection = 1e-5f;

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}

template <int N>
float LengthSquared(Vec<N> v) {
    return glm::dot(v, v);
}

template <int N>
float Length(Vec<N> v) {
    return std::sqrt(LengthSquared(v));
}

template <int N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(a - b);
}

/// Zero for a vector that has no direction.
template <int N>
Vec<N> Normalized(Vec<N> v) {
    const float length = Length(v);
    return length >= ShortestDirection ? v / length : Vec<N>(0);
}

template <int N>
Vec<N> ClampLength(Vec<N> v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
Vec<N> LerpUnclamped(Vec<N> from, Vec<N> to, float t) {
    return from + (to - from) * t;
}

template <int N>
Vec<N> Lerp(Vec<N> from, Vec<N> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <int N>
Vec<N> MoveTowards(Vec<N> current, Vec<N> target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

template <int N>
bool IsFinite(Vec<N> v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// The part of `v` that lies along `direction`, which need not be a unit vector.
Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// Some unit vector at a right angle to `v`.
Vec3 Perpendicular(Vec3 v);

/// 0..180 degrees; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);

/// -180..180 degrees, positive in the sense in which AngleAxis turns about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns the direction and blends the length. With a zero at either end it is a plain Lerp.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns `current` by at most `maxDegrees`, and changes its length by at most `maxLengthChange`.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange = 0);

}  // namespace Platform

/// Prints "(1, 2, 3)"; a format such as {:.2f} applies to each number.
template <int N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<float> {
    auto format(const glm::vec<N, float>& v, fmt::format_context& context) const {
        for (int i = 0; i < N; ++i) {
            context.advance_to(fmt::format_to(context.out(), "{}", i == 0 ? "(" : ", "));
            context.advance_to(fmt::formatter<float>::format(v[i], context));
        }
        return fmt::format_to(context.out(), ")");
    }
};
