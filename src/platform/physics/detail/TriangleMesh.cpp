#include "platform/physics/detail/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/detail/BulletMath.h"

namespace Platform::Dynamics {
namespace {

/// The tree's compact nodes can number no more.
constexpr size_t MostCompactTriangles = 1 << 21;
/// m² of twice the area, below which a triangle has no normal to speak of.
constexpr float Sliver = 1e-8f;
/// m; a shorter path is looked for by the box around it.
constexpr float ShortPath = 4;
/// m in the mesh's space, by which a region reaches past the box that it was made for.
constexpr float RegionMargin = 1;
/// m in the mesh's space; a box with a longer side is looked for in the tree itself.
constexpr float LongestRegionalSide = 8;

using Quantized = std::array<unsigned short, 3>;

/// The box as the tree's nodes hold theirs. A box inside another stays inside it.
std::array<Quantized, 2> Quantize(const btQuantizedBvh& bvh, const Bounds& box) {
    std::array<Quantized, 2> corners;
    bvh.quantizeWithClamp(corners[0].data(), ToBullet(box.Min), 0);
    bvh.quantizeWithClamp(corners[1].data(), ToBullet(box.Max), 1);
    return corners;
}

bool Meets(const std::array<Quantized, 2>& box, const btQuantizedBvhNode& node) {
    return testQuantizedAabbAgainstQuantizedAabb(box[0].data(), box[1].data(), node.m_quantizedAabbMin,
                                                 node.m_quantizedAabbMax) != 0;
}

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
    const Bounds box{glm::min(first, second), glm::max(first, second)};
    Placer placer(placing, visit);
    const Vec3 size = box.Max - box.Min;
    if (!tree->getOptimizedBvh()->isQuantized() || !(std::max({size.x, size.y, size.z}) <= LongestRegionalSide))
        return tree->processAllTriangles(&placer, ToBullet(box.Min), ToBullet(box.Max));
    VisitLeaves(RegionAround(box), box, placer);
}

const TriangleMesh::Region& TriangleMesh::RegionAround(const Bounds& box) const {
    for (const Region& region : regions)
        if (glm::all(glm::lessThanEqual(region.Extent.Min, box.Min)) &&
            glm::all(glm::lessThanEqual(box.Max, region.Extent.Max)))
            return region;

    Region& region = regions[nextRegion];
    nextRegion = (nextRegion + 1) % RegionCount;
    region.Extent = {box.Min - Vec3(RegionMargin), box.Max + Vec3(RegionMargin)};
    region.Leaves.clear();
    // The tree's own walk: a node that misses the box is passed over with all below it.
    btQuantizedBvh& bvh = *tree->getOptimizedBvh();
    const auto& nodes = bvh.getQuantizedNodeArray();
    const auto quantized = Quantize(bvh, region.Extent);
    const int end = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    for (int index = 0; index < end;) {
        const btQuantizedBvhNode& node = nodes[index];
        const bool meets = Meets(quantized, node);
        if (node.isLeafNode() && meets) region.Leaves.push_back(index);
        index += meets || node.isLeafNode() ? 1 : node.getEscapeIndex();
    }
    return region;
}

void TriangleMesh::VisitLeaves(const Region& region, const Bounds& box, btTriangleCallback& callback) const {
    // The leaves that meet the box, in the order of the tree, and so the triangles the tree itself would give.
    btQuantizedBvh& bvh = *tree->getOptimizedBvh();
    const auto& nodes = bvh.getQuantizedNodeArray();
    const auto quantized = Quantize(bvh, box);
    const btVector3& scaling = triangles->getScaling();
    for (const int index : region.Leaves) {
        const btQuantizedBvhNode& node = nodes[index];
        if (!Meets(quantized, node)) continue;
        const int triangle = node.getTriangleIndex();
        btVector3 corners[3];
        for (int i = 0; i < 3; ++i) {
            const Vec3 corner = mesh->Positions[mesh->Indices[3 * static_cast<size_t>(triangle) + i]];
            corners[i] = btVector3(corner.x * scaling.x(), corner.y * scaling.y(), corner.z * scaling.z());
        }
        callback.processTriangle(corners, node.getPartId(), triangle);
    }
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
