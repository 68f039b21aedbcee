#include "platform/physics/detail/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/detail/BulletMath.h"

namespace Platform::Dynamics {
namespace {

/// The tree's compact nodes can number no more.
constexpr size_t MostCompactTriangles = 1 << 21;
/// m² of twice the area, below which a triangle has no normal to speak of.
constexpr float Sliver = 1e-8f;
/// m; a shorter path is looked for by the box around it.
constexpr float ShortPath = 4;

/// Brings the triangles that the tree finds into the world.
class Placer final : public btTriangleCallback {
public:
    Placer(const TriangleMesh::Placing& placing, TriangleMesh::Visitor visit)
        : matrix(ToMatrix(placing.At, placing.Scale)),
          mirrored(placing.Scale.x * placing.Scale.y * placing.Scale.z < 0),
          visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        Triangle triangle;
        for (int i = 0; i < 3; ++i) triangle.Corners[mirrored ? 2 - i : i] = matrix * Vec4(FromBullet(corners[i]), 1);
        const auto& [a, b, c] = triangle.Corners;
        const Vec3 area = Cross(b - a, c - a);
        if (Length(area) < Sliver) return;
        triangle.Normal = area / Length(area);
        visit(triangle);
    }

private:
    Mat4 matrix;
    bool mirrored;
    TriangleMesh::Visitor visit;
};

btVector3 ToLocal(const TriangleMesh::Placing& placing, Vec3 point) {
    return ToBullet(Inverse(placing.At.Rotation) * (point - placing.At.Position) / placing.Scale);
}

}  // namespace

TriangleMesh::TriangleMesh(std::shared_ptr<const Mesh> source)
    : mesh(std::move(source)), triangles(std::make_unique<btTriangleIndexVertexArray>()) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->Indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->Indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh->Positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->Positions.data());
    part.m_vertexStride = sizeof(Vec3);
    triangles->addIndexedMesh(part);
    triangles->setPremadeAabb(ToBullet(mesh->Extent.Min), ToBullet(mesh->Extent.Max));
    tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), mesh->Indices.size() / 3 < MostCompactTriangles);
}

TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::VisitWithin(const Placing& placing, const Bounds& bounds, Visitor visit) const {
    const Bounds turned = bounds.Transformed(ToMatrix(Inverse(placing.At)));
    const Vec3 first = turned.Min / placing.Scale, second = turned.Max / placing.Scale;
    Placer placer(placing, visit);
    tree->processAllTriangles(&placer, ToBullet(glm::min(first, second)), ToBullet(glm::max(first, second)));
}

void TriangleMesh::VisitAlong(const Placing& placing, const Segment& path, float radius, Visitor visit) const {
    // The tree tests each of its boxes against a path at several times the cost of a box against a box, and a short
    // path, such as a look for the ground under the feet, gains little by it.
    if (LengthSquared(path.To - path.From) < ShortPath * ShortPath) {
        const Bounds around{glm::min(path.From, path.To), glm::max(path.From, path.To)};
        return VisitWithin(placing, Grown(around, Vec3(radius)), visit);
    }
    const btVector3 reach = ToBullet(radius / glm::abs(placing.Scale));
    Placer placer(placing, visit);
    tree->performConvexcast(&placer, ToLocal(placing, path.From), ToLocal(placing, path.To), -reach, reach);
}

}  // namespace Platform::Dynamics
