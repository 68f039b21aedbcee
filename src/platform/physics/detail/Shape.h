#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/detail/Separation.h"
#include "platform/physics/detail/TriangleMesh.h"

struct btDbvtNode;

namespace Platform::Dynamics {

struct Body;
class ShapeTree;

/// What a collider is, in its object's axes.
struct Geometry {
    std::optional<Convex> Solid;  ///< for a mesh, the box around it; none for a collider of nothing
    Asset<Mesh> Surface;
};

/// A collider as the simulation holds it.
struct Shape {
    Ref<Collider> Owner;
    /// New for each spell of life, so that what it touched before is forgotten; 0 between spells.
    std::uint32_t Serial = 0;
    Body* Holder = nullptr;
    int Layer = 0;
    bool IsTrigger = false;

    Convex InHolder;  ///< in its body's space
    Convex Solid;     ///< in the world
    Bounds Extent;
    const TriangleMesh* Surface = nullptr;  ///< if set, it stands in for the solid
    TriangleMesh::Placing Placing;

    ShapeTree* Tree = nullptr;
    btDbvtNode* Leaf = nullptr;
    int LayerInTree = 0;  ///< the layer that the tree filed it under
    bool SeeksHolder = true;
    int PlaceInChanged = -1;
    int PlaceInMoved = -1;

    /// Calls `visit` with the solid, or with the triangles within the bounds.
    template <class Visit>
    void VisitPieces(const Bounds& bounds, const Visit& visit) const {
        Surface ? Surface->VisitWithin(Placing, bounds, visit) : visit(Solid);
    }

    bool Overlaps(const Convex& piece, const Bounds& bounds) const;
    std::optional<Impact> Cast(const Ray& ray, float radius, float length) const;
};

/// Two shapes, remembered from one step to the next.
class ShapePair {
public:
    ShapePair(Shape& first, Shape& second)
        : owners{first.Owner, second.Owner}, shapes{&first, &second}, serials{first.Serial, second.Serial} {}

    /// The same whichever comes first.
    std::uint64_t Key() const {
        return std::uint64_t{std::min(serials[0], serials[1])} << 32 | std::max(serials[0], serials[1]);
    }

    /// Whether one of the two has been live all along.
    bool Lasts(int side) const { return owners[side] && InSameSpell(side); }
    /// The same, for a side whose collider is known to be there.
    bool InSameSpell(int side) const { return shapes[side]->Serial == serials[side]; }
    Collider* Owner(int side) const { return owners[side].Get(); }
    bool Lasts() const { return Lasts(0) && Lasts(1); }
    Shape& operator[](int side) const { return *shapes[side]; }

private:
    std::array<Ref<Collider>, 2> owners;
    std::array<Shape*, 2> shapes;
    std::array<std::uint32_t, 2> serials;
};

}  // namespace Platform::Dynamics
