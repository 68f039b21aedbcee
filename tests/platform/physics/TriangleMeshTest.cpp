/*
 * Compares the triangles that TriangleMesh visits for a box with those that Bullet's own tree
 * reports, in content and in order. Ground makes one rolling mesh which both sides read, and
 * Reference wraps it for Bullet. A single TriangleMesh answers a long run of boxes, so that
 * anything it keeps from one question to the next is put to use before the following answer is
 * compared.
 */
#include "platform/physics/detail/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <gtest/gtest.h>

#include "platform/physics/detail/BulletMath.h"

namespace Platform::Dynamics {
namespace {

constexpr int Cells = 40;         // along each side of the ground
constexpr float CellSize = 1.5f;  // m

/// Rolling ground, so that the triangles' boxes differ in height as well.
std::shared_ptr<Mesh> Ground() {
    auto ground = std::make_shared<Mesh>();
    for (int z = 0; z <= Cells; ++z)
        for (int x = 0; x <= Cells; ++x)
            ground->Positions.push_back({x * CellSize, std::sin(x * 0.7f) + std::cos(z * 0.4f) * 2, z * CellSize});
    // Vertices lie in rows of Cells + 1 = 41, so corner(2, 1) is 1 * 41 + 2 = 43.
    const auto corner = [](int x, int z) { return static_cast<std::uint32_t>(z * (Cells + 1) + x); };
    // Both triangles of a cell share the diagonal from (x, z + 1) to (x + 1, z), and the order of
    // their corners makes the cross product of their edges point up.
    for (int z = 0; z < Cells; ++z)
        for (int x = 0; x < Cells; ++x)
            for (const std::uint32_t index : {corner(x, z), corner(x, z + 1), corner(x + 1, z), corner(x + 1, z),
                                              corner(x, z + 1), corner(x + 1, z + 1)})
                ground->Indices.push_back(index);
    for (const Vec3& position : ground->Positions) ground->Extent.Include(position);
    return ground;
}

using Corners = std::vector<std::array<Vec3, 3>>;

class Collector final : public btTriangleCallback {
public:
    Corners Found;

    void processTriangle(btVector3* corners, int, int) override {
        Found.push_back({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }
};

/// What the tree itself gives for a box, in its order.
class Reference {
public:
    explicit Reference(const Mesh& ground) {
        // Bullet keeps bare pointers into the mesh's arrays, so the mesh must outlive this
        // Reference.
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(ground.Indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(ground.Indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(ground.Positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(ground.Positions.data());
        part.m_vertexStride = sizeof(Vec3);
        triangles.addIndexedMesh(part);
        // Must come before the shape is made, whose constructor takes these bounds instead of
        // measuring the vertices.
        triangles.setPremadeAabb(ToBullet(ground.Extent.Min), ToBullet(ground.Extent.Max));
        tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    Corners Within(const Bounds& box) const {
        Collector collector;
        tree->processAllTriangles(&collector, ToBullet(box.Min), ToBullet(box.Max));
        return collector.Found;
    }

private:
    // Declared before the tree, so destroyed after it: the shape points to this array.
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

TEST(TriangleMeshTest, GivesTheTrianglesOfTheTreeInItsOrderWhereverTheBoxesGo) {
    const std::shared_ptr<Mesh> ground = Ground();
    const TriangleMesh mesh(ground);
    const Reference reference(*ground);
    const auto within = [&](const Bounds& box) {
        Corners found;
        mesh.VisitWithin({}, box, [&](const Triangle& triangle) { found.push_back(triangle.Corners); });
        return found;
    };

    std::vector<Bounds> boxes;
    // A body that walks across the ground, through many regions, and then one far from it, and back.
    for (int step = 0; step < 400; ++step) {
        const Vec3 feet(2 + step * 0.13f, 1 + std::sin(step * 0.05f), 3 + step * 0.11f);
        boxes.push_back({feet - Vec3(0.4f, 0, 0.4f), feet + Vec3(0.4f, 1.8f, 0.4f)});
        // Asked in turn with the walk, so that neighbouring questions lie far apart. Its lower
        // corner moves out by 1 cm a step, to (46.01, -4.99, 6.01) at the last.
        boxes.push_back({Vec3(50, -1, 10) - Vec3(step * 0.01f), Vec3(51, 1, 11)});
    }
    boxes.push_back({{-20, -5, -20}, {-19, 5, -19}});  // beside the ground
    boxes.push_back({{-3, -5, -3}, {2, 5, 2}});        // over its corner
    boxes.push_back({{10, -5, 10}, {30, 5, 30}});      // too large to keep
    boxes.push_back({boxes[3].Min, boxes[3].Min});     // a point at the start of the walk
    for (const Bounds& box : boxes) {
        const Corners wanted = reference.Within(box);
        ASSERT_EQ(within(box), wanted) << "box from " << box.Min.x << " " << box.Min.z;
    }
    // Two empty lists would also be equal, so at least the first box must hold triangles.
    EXPECT_FALSE(reference.Within(boxes[0]).empty());
}

}  // namespace
}  // namespace Platform::Dynamics
