#pragma once

#include <array>
#include <span>

#include "platform/core/Math.h"

namespace Platform {

/// A few chains of points that hang side by side from a moving body. Points are measured from the body, along the
/// world's axes, and the body's speed reaches them only within limits, so no jump or crash can tear the cloth.
class Cloth {
public:
    static constexpr int Chains = 3;
    static constexpr int Links = 4;
    /// The first point of each chain is pinned.
    using Points = std::array<std::array<Vec3, Links + 1>, Chains>;

    /// A part of the body, which the cloth can only lie behind. Being one-sided, it cannot trap a point in front.
    struct Bulge {
        Vec3 Center;
        Quat Facing;
        Vec3 Radii;  ///< m: to the sides, up and down, and to the back
    };

    struct Surroundings {
        Quat Facing;  ///< of the back that it hangs from
        Vec3 Velocity;
        std::span<const Bulge> Body;
        float Drag, Flutter, Stiffness;
    };

    /// `modelled` is the shape at rest, along the axes of the back.
    void Hang(const Points& modelled, Quat newFacing);
    void Advance(float delta, const Surroundings& around);
    const Points& Shape() const { return points; }

private:
    void Push(float step, const Surroundings& around);
    void KeepWidth();
    void KeepLengths();
    void KeepBehind(float step, std::span<const Bulge> body, Points& before);

    Points rest, points, velocities;
    Quat facing;
    Vec3 carried;    ///< the body's velocity, as far as the cloth has felt it
    float wave = 0;  ///< radians
};

}  // namespace Platform
