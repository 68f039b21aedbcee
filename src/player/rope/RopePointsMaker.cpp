/*
 * Builds the coil once for a shot, as cylinder points, then gives it out again with smaller radii
 * as the rope straightens.
 */
#include "player/rope/RopePointsMaker.h"

namespace Game::RopeNamespace {

void RopePointsMaker::Describe(Fields<RopePointsMaker>& fields) {
    fields.Add("phiSpeed", &RopePointsMaker::phiSpeed);
    fields.Add("maxR", &RopePointsMaker::maxR);
    fields.Add("maxL", &RopePointsMaker::maxL);
    fields.Add("dz", &RopePointsMaker::dz);
}

std::span<const Vec3> RopePointsMaker::CreateCurve(float distance) {
    // The radius falls to zero where the coil ends. With the default sizes, a 10 m rope starts at
    // about 0.05 m, half of maxR.
    const float slope = std::tan(maxR / maxL), coiled = std::min(distance, maxL);
    CPoint point;
    coil.assign(1, point);
    for (int left = static_cast<int>(coiled / dz); left > 0; --left) {
        point.phi += phiSpeed;
        point.z += dz;
        point.r = std::max(slope * (coiled - point.z), 0.f);
        coil.push_back(point);
    }
    // Rope::Show reads this z as the length. By default, a 30 m rope runs straight from about 20 m
    // to here.
    coil.push_back({.z = distance});
    return straighteningPoints(0);
}

std::span<const Vec3> RopePointsMaker::straighteningPoints(float progress) {
    points.clear();
    for (const CPoint& point : coil) points.push_back(point.decreaseR(progress).ToVector3());
    return points;
}

}  // namespace Game::RopeNamespace
