#pragma once

#include <span>

#include "foundation/Game.h"

namespace Game::RopeNamespace {

/// A point of the coil, in cylinder coordinates about the rope's axis.
struct CPoint {
    float r = 0;    ///< m
    float phi = 0;  ///< radians
    float z = 0;    ///< m from the hand

    Vec3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }
};

/// The coil in which a rope leaves the hand. It runs along +z, and is widest at the hand.
class RopePointsMaker {
public:
    float phiSpeed = 2 * Pi / 10;  ///< radians from point to point
    float maxR = 0.1f;             ///< m at the hand, for a rope of maxL or longer
    float maxL = 20;               ///< m that are coiled; the rest is straight
    float dz = 0.1f;               ///< m from point to point

    static void Describe(Fields<RopePointsMaker>& fields);

    // What these two give is good until either is called again.
    std::span<const Vec3> CreateCurve(float distance);
    /// The latest coil, from as it was made at 0 to a straight line at 1.
    std::span<const Vec3> straighteningPoints(float progress);

private:
    std::vector<CPoint> coil;
    std::vector<Vec3> points;
};

}  // namespace Game::RopeNamespace
