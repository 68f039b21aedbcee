/*
 * Answers casts and overlap questions against the shapes. VisitTrees picks the trees, each tree
 * offers candidates for the path or box, and the shape itself then gives the exact answer. The
 * queries do not catch up with the scene, so a caller that needs fresh answers gets the space
 * through Synced.
 */
#include "platform/physics/detail/Space.h"

namespace Platform::Dynamics {
namespace {

// Steps back along the normal by the gap: with OnFirst at height 1, an upward normal and a gap of
// 0.02, the point is at 0.98.
RayHit HitOn(const Shape& shape, const Impact& impact) {
    const Vec3 point = impact.At.OnFirst - impact.At.Normal * impact.At.Gap;
    return {shape.Owner, shape.Holder ? shape.Holder->Owner : nullptr, point, impact.At.Normal, impact.Distance};
}

}  // namespace

template <class Visit>
void Space::VisitTrees(QueryFilter filter, const Visit& visit) const {
    visit(Fixed);
    visit(Moving);
    if (filter.HitsTriggers) visit(Sensors);
}

std::optional<RayHit> Space::CastNearest(const Ray& ray, float radius, float length, QueryFilter filter,
                                         const Body* exempt) const {
    std::optional<RayHit> nearest;
    VisitTrees(filter, [&](const ShapeTree& tree) {
        tree.VisitAlong(ray, radius, length, filter.Layers, [&](const Shape& shape) {
            if (!filter.Layers.Contains(shape.Layer) || (exempt && shape.Holder == exempt)) return;
            if (const std::optional<Impact> impact = shape.Cast(ray, radius, length)) {
                // Of faces met at one distance, the one that comes first in the list of all hits wins, so that the
                // order in which the trees and their layers are walked decides nothing.
                const bool tied = nearest && impact->Distance == nearest->Distance;
                if (tied && shape.Owner->Id() > nearest->Collider->Id()) return;
                nearest = HitOn(shape, *impact);
                // Shortens the cast for the shapes still to come: after a hit at 3 in a cast of
                // 10, they are tested with a length of 3.
                length = impact->Distance;
            }
        });
    });
    return nearest;
}

void Space::CastAll(std::vector<RayHit>& hits, const Ray& ray, float radius, float length, QueryFilter filter) const {
    VisitTrees(filter, [&](const ShapeTree& tree) {
        tree.VisitAlong(ray, radius, length, filter.Layers, [&](const Shape& shape) {
            if (!filter.Layers.Contains(shape.Layer)) return;
            if (const auto impact = shape.Cast(ray, radius, length)) hits.push_back(HitOn(shape, *impact));
        });
    });
    // Hits that the caller already had in the list are kept and sorted in with the new ones.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.Distance, hit.Collider->Id()); });
}

void Space::VisitOverlaps(const Convex& piece, QueryFilter filter, FunctionRef<bool(const Shape&)> visit) const {
    const Bounds bounds = BoundsOf(piece);
    bool goesOn = true;
    VisitTrees(filter, [&](const ShapeTree& tree) {
        tree.VisitWithin(bounds, filter.Layers, [&](const Shape& shape) {
            // The callback cannot stop the walk, so once visit has returned false, the remaining
            // shapes are passed over without an overlap test.
            if (goesOn && filter.Layers.Contains(shape.Layer) && shape.Overlaps(piece, bounds)) goesOn = visit(shape);
        });
    });
}

}  // namespace Platform::Dynamics
