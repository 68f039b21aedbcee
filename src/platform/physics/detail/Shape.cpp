/*
 * Answers overlap and cast queries for one shape, rejecting by its bounds first and then testing
 * its solid or, if it has a mesh, the triangles nearby.
 */
#include "platform/physics/detail/Shape.h"

namespace Platform::Dynamics {

bool Shape::Overlaps(const Convex& piece, const Bounds& bounds) const {
    bool found = false;
    if (Extent.Overlaps(bounds)) {
        VisitPieces(bounds, [&](const Convex& own) { found = found || Dynamics::Overlaps(piece, own); });
    }
    return found;
}

std::optional<Impact> Shape::Cast(const Ray& ray, float radius, float length) const {
    // A flat mesh has no thickness, and the stretch within it must have a length.
    constexpr float Margin = 0.05f;
    const Passage passage(Grown(Extent, Vec3(radius + Margin)), ray.Origin, ray.Direction);
    if (!passage.IsWithin(length)) return {};
    // Only the far end is cut, so distances still count from the ray's own origin.
    length = std::min(length, passage.Leave);
    if (!Surface) return Dynamics::Cast(ray, radius, length, Solid);

    std::optional<Impact> nearest;
    const Segment path{ray.At(std::max(passage.Enter, 0.f) - Margin), ray.At(length)};
    Surface->VisitAlong(Placing, path, radius, [&](const Triangle& triangle) {
        // Casting no further than the nearest hit so far means that a later triangle replaces it
        // only by being nearer.
        if (const auto impact = Dynamics::Cast(ray, radius, nearest ? nearest->Distance : length, triangle))
            nearest = impact;
    });
    return nearest;
}

}  // namespace Platform::Dynamics
