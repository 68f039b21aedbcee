#pragma once

#include <array>

#include "platform/content/Model.h"
#include "platform/physics/detail/Convex.h"

class btBvhTriangleMeshShape;
class btTriangleCallback;
class btTriangleIndexVertexArray;

namespace Platform::Dynamics {

/// A mesh with a tree over its triangles, which all of its colliders share. It remembers where it was last looked in,
/// so it is for one thread at a time, and a visitor must not look in the same mesh again.
class TriangleMesh {
public:
    /// Where one collider has it.
    struct Placing {
        Pose At;
        Vec3 Scale = One;
    };
    using Visitor = FunctionRef<void(const Triangle&)>;

    /// The mesh must have triangles.
    explicit TriangleMesh(std::shared_ptr<const Mesh> source);
    ~TriangleMesh();

    // These take and give everything in the world's space.

    void VisitWithin(const Placing& placing, const Bounds& bounds, Visitor visit) const;
    void VisitAlong(const Placing& placing, const Segment& path, float radius, Visitor visit) const;

private:
    /// The leaves of the tree that meet a box a little larger than one that was looked in. Most boxes are round
    /// a body or a short cast, which moves little from one step to the next and falls inside the same region.
    struct Region {
        Bounds Extent;            ///< in the mesh's space
        std::vector<int> Leaves;  ///< places in the tree, in its order
    };
    static constexpr size_t RegionCount = 32;

    const Region& RegionAround(const Bounds& box) const;
    void VisitLeaves(const Region& region, const Bounds& box, btTriangleCallback& callback) const;

    std::shared_ptr<const Mesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    mutable std::array<Region, RegionCount> regions;
    mutable size_t nextRegion = 0;  ///< the one to give up first
};

}  // namespace Platform::Dynamics
