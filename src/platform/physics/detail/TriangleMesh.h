#pragma once

#include "platform/content/Model.h"
#include "platform/physics/detail/Convex.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Platform::Dynamics {

/// A mesh with a tree over its triangles, which all of its colliders share.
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
    std::shared_ptr<const Mesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

}  // namespace Platform::Dynamics
