#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/Shape.h"

namespace Platform::Dynamics {

/// Finds shapes by where they are, and passes over the layers that a walk has no use for. Its walks keep no state of
/// their own, so they nest.
class ShapeTree {
public:
    /// A tree by layer walks only the layers asked for, in the order of their numbers; a single tree keeps the order
    /// of its shapes whatever the layers, and is passed over only when it holds none of them.
    enum class Split { Single, ByLayer };

    explicit ShapeTree(Split split = Split::Single) : split(split) {}

    /// Puts the shape here, taking it from any other tree, and makes its entry cover the bounds.
    void Cover(Shape& shape, const Bounds& bounds);
    static void Remove(Shape& shape);

    /// Rebuilds the tree when much of it is new: shapes that arrive in rows would make it lopsided.
    void Balance();

    template <class Visit>
    void VisitWithin(const Bounds& bounds, LayerMask layers, const Visit& visit) const {
        const btDbvtVolume volume = ToVolume(bounds);
        ForEachTree(layers, [&](const btDbvt& tree) {
            Walk(
                *tree.m_root, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
        });
    }
    template <class Visit>
    void VisitWithin(const Bounds& bounds, const Visit& visit) const {
        VisitWithin(bounds, LayerMask::All(), visit);
    }

    /// `visit` may shorten the length.
    template <class Visit>
    void VisitAlong(const Ray& ray, float radius, const float& length, LayerMask layers, const Visit& visit) const {
        const auto crosses = [&](const btDbvtVolume& node) {
            const Bounds bounds = Grown({FromBullet(node.Mins()), FromBullet(node.Maxs())}, Vec3(radius));
            return Passage(bounds, ray.Origin, ray.Direction).IsWithin(length);
        };
        if (length < ShortRay) {
            const Vec3 end = ray.At(length);
            VisitWithin(Grown({glm::min(ray.Origin, end), glm::max(ray.Origin, end)}, Vec3(radius)), layers, visit);
        } else {
            ForEachTree(layers, [&](const btDbvt& tree) { Walk(*tree.m_root, crosses, visit); });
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

    /// The trees that may hold shapes of those layers, and are not empty.
    template <class Use>
    void ForEachTree(LayerMask layers, const Use& use) const {
        const LayerMask wanted = layers & held;
        if (wanted.Bits == 0) return;
        if (split == Split::Single) return trees[0].m_root ? use(trees[0]) : void();
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (wanted.Contains(layer) && trees[layer].m_root) use(trees[layer]);
        }
    }

    int TreeFor(int layer) const { return split == Split::ByLayer ? layer : 0; }
    void Count(int layer, int change);

    Split split;
    std::array<btDbvt, LayerCount> trees;  ///< only the first, when it is single
    std::array<int, LayerCount> arrivals{};
    std::array<int, LayerCount> shapesOfLayer{};
    LayerMask held;  ///< the layers that it holds shapes of
};

}  // namespace Platform::Dynamics
