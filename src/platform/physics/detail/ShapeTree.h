#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/Shape.h"

namespace Platform::Dynamics {

/// Finds shapes by where they are. Its walks keep no state of their own, so they nest.
class ShapeTree {
public:
    /// Puts the shape here, taking it from any other tree, and makes its entry cover the bounds.
    void Cover(Shape& shape, const Bounds& bounds);
    static void Remove(Shape& shape);

    /// Rebuilds the tree when much of it is new: shapes that arrive in rows would make it lopsided.
    void Balance();

    template <class Visit>
    void VisitWithin(const Bounds& bounds, const Visit& visit) const {
        const btDbvtVolume volume = ToVolume(bounds);
        if (tree.m_root)
            Walk(
                *tree.m_root, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
    }

    /// `visit` may shorten the length.
    template <class Visit>
    void VisitAlong(const Ray& ray, float radius, const float& length, const Visit& visit) const {
        const auto crosses = [&](const btDbvtVolume& node) {
            const Bounds bounds = Grown({FromBullet(node.Mins()), FromBullet(node.Maxs())}, Vec3(radius));
            return Passage(bounds, ray.Origin, ray.Direction).IsWithin(length);
        };
        if (length < ShortRay) {
            const Vec3 end = ray.At(length);
            VisitWithin(Grown({glm::min(ray.Origin, end), glm::max(ray.Origin, end)}, Vec3(radius)), visit);
        } else if (tree.m_root) {
            Walk(*tree.m_root, crosses, visit);
        }
    }

private:
    /// m; the box around a shorter ray is quicker to test than the ray.
    static constexpr float ShortRay = 4;

    static btDbvtVolume ToVolume(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
    }

    template <class Enter, class Visit>
    static void Walk(const btDbvtNode& node, const Enter& enter, const Visit& visit) {
        if (!enter(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Shape*>(node.data));
        Walk(*node.childs[0], enter, visit);
        Walk(*node.childs[1], enter, visit);
    }

    btDbvt tree;
    int arrivals = 0;
};

}  // namespace Platform::Dynamics
