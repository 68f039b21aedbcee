/*
 * Checks what rays, sphere casts and overlap tests find in the yard, and that they agree with one
 * another. Most tests place shapes at round positions, ask at once, often without running a step,
 * and compare the hit with distances worked out by hand. One test turns shapes at random from a
 * fixed seed and plays casts against overlaps, so each kind of query checks the other.
 */
#include "YardTest.h"
#include "platform/core/Random.h"

namespace Platform {
namespace {

using QueryTest = YardTest;

TEST_F(QueryTest, CastsIgnoreWhatTheyStartInside) {
    RigidBody& walker = Walker({3, 0, 3});
    Crate({6, 0.5f, 3});
    for (const Vec3& origin : {Vec3(3, 1, 3), Vec3(6, 0.8f, 3)}) {
        // A radius of zero makes the sphere cast a ray, so both go through the same checks.
        for (const float radius : {0.f, 0.2f}) {
            const std::optional<RayHit> hit = Physics::SphereCast(origin, radius, Down);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Collider->Object().Name(), "Ground");
            EXPECT_FALSE(hit->Body);
            EXPECT_THAT(hit->Point, IsNear(Flat(origin), 1e-3f));
            // The distance is how far the ball's centre travels: from height 1 with radius 0.2 it
            // is 0.8.
            EXPECT_NEAR(hit->Distance, origin.y - radius, 1e-3f);
        }
    }
    // The direction needn't have length 1, but a zero direction, as below, hits nothing.
    const std::optional<RayHit> hit = Physics::Raycast({3, 900, 3}, Down * 7.f);
    EXPECT_EQ(hit->Body, &walker);
    EXPECT_THAT(hit->Point, IsNear(Vec3(3, 1.8f, 3), 1e-3f));
    EXPECT_THAT(hit->Normal, IsNear(Up, 1e-3f));
    EXPECT_FALSE(Physics::Raycast({3, 5, 3}, Zero));
    EXPECT_FALSE(Physics::Raycast({0, -1, 0}, Up, 50)) << "a mesh has no back";
    // The line ends 1 cm above the ground, and nothing beyond its end may count.
    EXPECT_FALSE(Physics::Linecast({0, 5, 0}, {0, 0.01f, 0}));
}

TEST_F(QueryTest, FilterByLayerAndTriggerAndListNearestFirst) {
    const Vec3 overPool{135, 10, 0};
    // Queries meet triggers unless told otherwise: here one at -0.3, and with triggers ignored the
    // solid floor at -3.
    EXPECT_NEAR(Physics::Raycast(overPool, Down)->Point.y, -0.3f, 1e-4f);
    EXPECT_NEAR(Physics::Raycast(overPool, Down, Infinity, {LayerMask::All(), Triggers::Ignore})->Point.y, -3, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(overPool, Down, Infinity, LayerMask::Of("Character")));

    Crate({135, 5, 0});
    std::vector<RayHit> hits;
    Physics::SphereCastAll(hits, overPool, 0.5f, Down);
    std::vector<float> distances;
    for (const RayHit& hit : hits) distances.push_back(hit.Distance);
    // Crate, trigger and floor, each 0.5 nearer than a ray would have it: for the crate, 10 - 5.5
    // - 0.5 = 4.
    EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(1e-3f), {4.f, 9.8f, 12.5f}));
}

// Faces that lie on one another are met at one distance, whichever tree or layer each is filed under and whichever
// was made first; the nearest hit must not depend on the order in which they are looked at.
TEST_F(QueryTest, OfHitsAtOneDistanceTheNearestIsTheFirstOfAll) {
    constexpr const char* Trigger = R"({"BoxCollider": {"IsTrigger": true}})";
    constexpr const char* SightTrigger = R"({"layer": "Sight", "BoxCollider": {"IsTrigger": true}})";
    constexpr const char* Solid = R"({"BoxCollider": {}})";
    constexpr const char* Carried = R"({"RigidBody": {"IsKinematic": true}, "BoxCollider": {}})";
    const std::array<std::pair<const char*, const char*>, 5> pairs{
        {{Trigger, SightTrigger}, {SightTrigger, Trigger}, {Solid, Trigger}, {Trigger, Solid}, {Solid, Carried}}};
    std::vector<RayHit> hits;
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Pairs stand 5 m apart, so a ray meets only the two boxes of its own pair.
        const Vec3 at{40 + 5.f * static_cast<float>(i), 40, 0};
        BuildAt(at, pairs[i].first, "First");
        BuildAt(at, pairs[i].second, "Second");
        const std::optional<RayHit> hit = Physics::Raycast(at + Up * 5.f, Down);
        Physics::RaycastAll(hits, at + Up * 5.f, Down);
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->Collider->Object().Name(), "First") << i;
        EXPECT_EQ(hit->Collider, hits[0].Collider) << i;
    }
}

TEST_F(QueryTest, SeeMovesAtOnceEvenWhilePaused) {
    // At time scale zero no step comes to bring the shapes up to date, so the queries themselves
    // must see the changes.
    Time::SetScale(0);
    RigidBody& crate = Crate({0, 5, 0});
    Frames();
    crate.Object().SetPosition({20, 5, 0});
    crate.Object().SetLocalScale(Vec3(2));
    EXPECT_FALSE(Physics::AnyInSphere({0, 5, 0}, 1));
    // Twice as large, the crate's top is at 5 + 1 = 6, which is 4 m below the ray's start.
    EXPECT_NEAR(Physics::Raycast({20, 10, 0}, Down)->Distance, 4, 1e-4f);
    crate.Require<Collider>().SetEnabled(false);
    EXPECT_FALSE(Physics::AnyInSphere({20, 5, 0}, 1));
    // The scale is global and would otherwise stay at zero for whatever runs next. The checks
    // above are EXPECTs, so a failed one doesn't skip this line.
    Time::SetScale(1);
}

TEST_F(QueryTest, OverlapsFollowTheShapesAndNotTheirBounds) {
    RigidBody& crate = Crate({0, 5, 0});
    const Quat turned = FromEuler(0, 45, 0);
    for (const auto& [away, overlaps] : {std::pair{-0.02f, true}, {-5e-4f, true}, {5e-4f, false}, {0.02f, false}}) {
        // A point 1 + away from the crate's upright edge, straight out along the diagonal. A ball
        // of radius 1 there misses by 0.5 mm at 5e-4, though its bounds still reach in to X =
        // 0.21, well past the edge at 0.5.
        const Vec3 offCorner = Vec3(0.5f, 5, 0.5f) + turned * Forward * (1 + away);
        EXPECT_EQ(Physics::AnyInSphere(offCorner, 1), overlaps);
        EXPECT_EQ(Physics::AnyInBox(offCorner, One, turned), overlaps);
        EXPECT_EQ(Physics::AnyInCapsule(offCorner + turned * Left * 3.f, offCorner + turned * Right * 3.f, 1),
                  overlaps);
        // A ray from below passes through the ground, but an overlap counts from either side.
        EXPECT_EQ(Physics::AnyInSphere({9, -1 - away, 9}, 1), overlaps) << "from under the ground";
    }
    std::vector<Ref<Collider>> found;
    Physics::OverlapCapsule(found, {0, -1, 0}, {0, 9, 0}, 0.1f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1]->Body(), &crate);
}

TEST_F(QueryTest, ASphereCastStopsExactlyWhereAnOverlapBegins) {
    RandomStream random(3);
    for (const char* shape : {R"("BoxCollider": {"Size": [3, 0.4, 1]})", R"("CapsuleCollider": {"Height": 3})",
                              R"("MeshCollider": {"Mesh": "YardProps#Block"})"}) {
        // The scale is uneven and mirrored in X, which a cast and an overlap must treat alike.
        SceneObject& target = BuildAt({0, 50, 0}, fmt::format(R"({{"scale": [-1, 2, 1.5], {}}})", shape));
        int hits = 0;
        for (int i = 0; i < 200; ++i) {
            target.SetEuler(random.InsideUnitSphere() * 180.f);
            const Vec3 from = target.Position() + random.OnUnitSphere() * 8.f;
            const Vec3 direction = Normalized(target.Position() + random.InsideUnitSphere() * 2.f - from);
            const std::optional<RayHit> hit = Physics::SphereCast(from, 0.3f, direction, 16);
            const Vec3 stop = from + direction * (hit ? hit->Distance : 16);
            // The path up to the stop must be free for a ball 5 mm thinner, and at the stop one 5
            // mm thicker must touch. After a miss, the full 16 m must be free.
            ASSERT_FALSE(Physics::AnyInCapsule(from, stop, 0.295f)) << shape << i;
            ASSERT_TRUE(!hit || Physics::AnyInSphere(stop, 0.305f)) << shape << i;
            hits += hit.has_value();
        }
        // Without enough hits, the checks above would pass and prove little.
        EXPECT_GT(hits, 40);
        target.SetActive(false);
    }
}

// A short cast looks for a mesh's triangles by the box around its path, which must take in the ball's radius.
TEST_F(QueryTest, AShortSphereCastMeetsTheEdgeOfAMeshBesideItsPath) {
    BuildAt({0, 50, 0}, R"({"MeshCollider": {"Mesh": "YardProps#Block"}})", "Block");
    constexpr float Radius = 0.5f, Aside = 0.2f, Above = 1.5f;
    // The ball's centre passes 0.2 beside the block's edge and meets it before being level with
    // it: sqrt(0.25 - 0.04) = 0.458 above, so after 1.042 m.
    const std::optional<RayHit> hit = Physics::SphereCast({0.5f + Aside, 51 + Above, 0}, Radius, Down, 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider->Object().Name(), "Block");
    EXPECT_NEAR(hit->Distance, Above - std::sqrt(Radius * Radius - Aside * Aside), 1e-3f);
}

}  // namespace
}  // namespace Platform
