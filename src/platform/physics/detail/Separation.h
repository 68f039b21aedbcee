#pragma once

#include "platform/physics/detail/Convex.h"

namespace Platform::Dynamics {

/// How two pieces stand to each other.
struct Separation {
    float Gap = -Infinity;  ///< m along the normal; negative where they overlap
    Vec3 Normal = Up;       ///< from the second to the first
    Vec3 OnFirst;           ///< its point that is nearest, or deepest
};

/// Beyond `farEnough`, the gap may be less than the true one and the point is not set. The first is no triangle.
Separation Separate(const Convex& first, const Convex& second, float farEnough = Infinity);

struct Impact {
    float Distance = 0;  ///< m that the first piece has gone
    Separation At;
};

/// Where the first piece, moving along a unit vector from where it stands at `start`, first touches the second.
std::optional<Impact> Sweep(const Convex& first, const Convex& second, Separation start, Vec3 direction, float length);

/// A ball, or a ray if it has no radius, against one piece. It hits nothing that it starts in, and no triangle's back.
std::optional<Impact> Cast(const Ray& ray, float radius, float length, const Convex& piece);

/// Counts both sides of a triangle.
bool Overlaps(const Convex& first, const Convex& second);

}  // namespace Platform::Dynamics
