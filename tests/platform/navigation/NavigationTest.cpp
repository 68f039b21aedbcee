/*
 * Bakes a small town into a navigation mesh and checks point queries, paths, obstacles and area
 * costs on it. The fixture loads the mesh through a surface and creates one agent, which only
 * plans: the tests move its object themselves, either at once or by following the desired velocity
 * frame by frame. Lengths of walks and paths then show which way was taken.
 */
#include "platform/core/Random.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/navigation/NavigationSurface.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

/// A square of 160 m with a wall across z = 10, a closed house, a pond, a kerb and a road along z = -60.
NavigationSource Town() {
    NavigationSource town;
    // One metre thick and centred at -0.5, so that the ground lies at y = 0.
    town.AddBox({{0, -0.5f, 0}}, {160, 1, 160});
    town.AddBox({{0, 1.5f, 10}}, {20, 3, 0.5f});
    town.AddBox({{-40, 5, 40}}, {12, 10, 12});
    // Reaches from y = -1 to 9: it takes away the floor inside the house, but leaves the roof at
    // 10 to walk on.
    town.Blocked.push_back({{-40, 4, 40}, {12, 10, 12}});
    town.AddBox({{40, 0, -40}}, {20, 0.4f, 20});
    town.Areas.push_back({"Water", {{40, 0, 40}, {20, 4, 20}}});
    town.Areas.push_back({"Road", {{0, 0, -60}, {140, 2, 8}}});
    return town;
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Baked once and shared by the tests of a run. The bytes must be written as content before
        // the surface asks for them by name.
        static const std::string baked = BakeNavigation(Town());
        WriteContent({{"Town.navmesh", baked}});
        surface = Build(R"({"NavigationSurface": {"Mesh": "Town"}})");
        agent = Build(R"({"NavigationAgent": {"Speed": 5}})").Get<NavigationAgent>();
    }

    /// Follows the desired velocity, as sluggishly as a body would, and returns the length of the way.
    float WalkKeepingOutOf(const Bounds& forbidden) {
        float walked = 0;
        Vec3 velocity;
        // The limit of 3000 frames is 50 s. An agent that gets nowhere ends the loop too, and the
        // callers find out by the length or the final position.
        for (int frame = 0; frame < 3000 && agent->RemainingDistance() > 0.3f; ++frame) {
            velocity = Lerp(velocity, agent->DesiredVelocity(), 0.2f);
            agent->Object().SetPosition(agent->Position() + velocity / 60.f);
            walked += Length(velocity) / 60;
            // Empty bounds mean that nothing is forbidden.
            if (!forbidden.IsEmpty() && forbidden.Contains(agent->Position()))
                ADD_FAILURE() << fmt::format("walked into {}", agent->Position());
            Frames();
        }
        return walked;
    }

    Ref<SceneObject> surface;
    Ref<NavigationAgent> agent;
};

TEST(NavigationBakerTest, BakesTheSameBytesAndRefusesDamagedOnes) {
    std::string bytes = BakeNavigation(Town());
    // Compared as a truth value, so that a failure does not print the binary data.
    EXPECT_TRUE(bytes == BakeNavigation(Town()));
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_THAT([&] { NavigationMesh::FromBytes(bytes); }, Raises("damaged"));
}

TEST_F(NavigationTest, FindsTheNearestPointAndItsArea) {
    EXPECT_THAT(Navigation::Nearest({3, 0.5f, -3}, 1)->Position, IsNear(Vec3(3, 0, -3), 0.02f));
    EXPECT_EQ(Navigation::Nearest({3, 0, -3}, 1)->Area, "");
    EXPECT_EQ(Navigation::Nearest({40, 0, 40}, 1)->Area, "Water");
    // The ground is 2 m below and the reach is 1 m.
    EXPECT_FALSE(Navigation::Nearest({3, 2, -3}, 1));
    // The walls are 6 m from the middle, so a reach of 5 m finds neither the ground outside nor
    // the roof.
    EXPECT_FALSE(Navigation::Nearest({-40, 0, 40}, 5)) << "inside the house";
    EXPECT_TRUE(Navigation::Nearest({-40, 10, 40}, 1)) << "on its roof";
    EXPECT_FALSE(Navigation::Nearest(Vec3(Infinity), 1));
}

TEST_F(NavigationTest, CrossesOpenGroundAndAKerbInAStraightLine) {
    NavigationPath path;
    for (const Vec3& goal : {Vec3(70, 0, -13), Vec3(40, 0.2f, -41), Vec3(-20, 0, -5), Vec3(75, 0, -75)}) {
        ASSERT_TRUE(Navigation::FindPath({-70, 0, -61}, goal, path));
        EXPECT_TRUE(path.IsComplete);
        // Just the start and the goal: borders of areas and polygons on the way must not leave
        // corners behind.
        EXPECT_EQ(path.Corners.size(), 2) << fmt::format("{}", fmt::join(path.Corners, " "));
    }
}

TEST_F(NavigationTest, WalksRoundAWall) {
    ASSERT_TRUE(agent->SetDestination({2, 1, 20}));
    // The wall ends at x = 10, and the corner keeps some distance from it for the width of the
    // agent.
    EXPECT_THAT(agent->NextCorner(), IsNear(Vec3(10.5f, 0, 9.2f), 0.6f));
    Frames(10);
    EXPECT_EQ(agent->Position(), Zero) << "it only plans";
    // About 14 m to the corner, 1.6 m past the end of the wall and 12.5 m to the goal. The
    // forbidden box is the wall with 10 cm to spare.
    EXPECT_NEAR(WalkKeepingOutOf(Bounds::Around({0, 0, 10}, {20.2f, 3, 0.7f})), 28.5f, 1.5f);
    EXPECT_THAT(agent->Position(), IsNear(Vec3(2, 0, 20), 0.4f));
}

TEST_F(NavigationTest, WalksRoundAnObstacleForAsLongAsItIsThere) {
    agent->SetDestination({0, 0, -20});
    // Placed after the destination was set, so the agent must plan anew. Turned by 90 degrees, it
    // is 6 m wide across the way.
    SceneObject& car =
        Build(R"({"position": [0, 0.7, -10], "rotation": [0, 90, 0], "NavigationObstacle": {"Size": [2, 1.4, 6]}})");
    // The straight way would be 20 m, less the 0.3 m at which the walk stops.
    EXPECT_GT(WalkKeepingOutOf(Bounds::Around({0, 0, -10}, {6, 3, 2})), 20.8f);
    EXPECT_THAT(agent->Position(), IsNear(Vec3(0, 0, -20), 0.4f));

    car.SetPosition({20, 0.7f, -10});
    // Moving an obstacle must both close the old hole and cut a new one, which may take a few
    // frames.
    Play(0.3);
    EXPECT_TRUE(Navigation::Nearest({0, 0, -10}, 0.2f));
    EXPECT_FALSE(Navigation::Nearest({20, 0, -10}, 1));
    car.Destroy();
    Frames();
    EXPECT_TRUE(Navigation::Nearest({20, 0, -10}, 0.2f));
}

TEST_F(NavigationTest, NeverDithersAmongTheSliversThatCarvingLeaves) {
    SceneObject& car = Build(R"({"NavigationObstacle": {"Size": [2, 1.4, 5]}})");
    RandomStream random(1);
    for (int trip = 0; trip < 150; ++trip) {
        const Vec3 middle(-24 + random.Range(-3.f, 3.f), 0, -24 + random.Range(-3.f, 3.f));
        const Vec3 half = AngleAxis(random.Range(0.f, 360.f), Up) * Forward * 12.f;
        car.SetWorldPose({middle, AngleAxis(random.Range(0.f, 360.f), Up)});
        // Start and goal lie 12 m on either side of the car's middle, so the straight line of 24 m
        // runs through it. An agent that turns to and fro would walk more than 30 m.
        agent->Object().SetPosition(middle - half);
        agent->SetDestination(middle + half);
        ASSERT_LT(WalkKeepingOutOf({}), 30) << trip;
    }
}

TEST_F(NavigationTest, APathThatFallsShortCounts) {
    NavigationPath path;
    // The roof cannot be reached from the ground. The path still succeeds, but ends beside the
    // house and says that it is incomplete.
    ASSERT_TRUE(agent->FindPath({-40, 10, 40}, path));
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_FALSE(agent->IsPathComplete());
    EXPECT_THAT(agent->Destination(), IsNear(Vec3(-40, 0, 40), 9.5f));
    EXPECT_FALSE(agent->SampleAhead(10).EndedEarly);
    // The path is shorter than 100 m and stops short of its goal, and looking beyond such an end
    // counts as early.
    EXPECT_TRUE(agent->SampleAhead(100).EndedEarly);
}

TEST_F(NavigationTest, SamplesAndAvoidsAreas) {
    agent->Object().SetPosition({40, 0, 20});
    agent->SetDestination({40, 0, 60});
    EXPECT_THAT(agent->SampleAhead(20).Position, IsNear(Vec3(40, 0, 40), 0.1f));
    EXPECT_EQ(agent->SampleAhead(20).Area, "Water");
    // 50 m is more than the 40 m of this path, but the path reaches its goal, so its end is not
    // early.
    EXPECT_FALSE(agent->SampleAhead(50).EndedEarly);
    agent->Avoid = {"Water"};
    agent->SetDestination({40, 0, 61});
    // Straight through the water it would be 41 m. Round the corners of the pond it is about 14 +
    // 20 + 15 = 49 m.
    EXPECT_GT(agent->RemainingDistance(), 47);
}

TEST_F(NavigationTest, GoesTheLongWayRoundWhereThatIsCheaper) {
    ASSERT_EQ(Navigation::Nearest({0, 0, -60}, 1)->Area, "Road");
    agent->Object().SetPosition({-60, 0, -20});
    // 120 m straight across, or some 170 m by way of the road, 36 m away.
    for (const auto& [groundCost, onRoad] : {std::pair{1.f, false}, {8.f, true}}) {
        agent->GroundCost = groundCost;
        agent->AreaCosts["Road"] = 1;
        ASSERT_TRUE(agent->SetDestination({60, 0, -20 + groundCost}));
        EXPECT_EQ(agent->RemainingDistance() > 150, onRoad) << groundCost;
        EXPECT_EQ(agent->SampleAhead(100).Area == "Road", onRoad) << groundCost;
        NavigationPath path;
        ASSERT_TRUE(agent->FindPath({60, 0, -20}, path));
        EXPECT_EQ(path.Corners.size() > 2, onRoad) << "it plans as it follows";
    }
    // A dear road is left alone.
    agent->AreaCosts["Road"] = 10;
    agent->SetDestination({60, 0, -21});
    // The road now costs more per metre than the ground at 8, so the detour cannot pay.
    EXPECT_NEAR(agent->RemainingDistance(), 120, 1);
}

TEST_F(NavigationTest, StopsFollowsAndIsHarmless) {
    agent->SetDestination({0, 0, -20});
    agent->Stop();
    EXPECT_EQ(agent->DesiredVelocity(), Zero);
    // A new destination also ends the stop.
    agent->SetDestination({0, 0, -20});
    agent->Object().SetPosition({70, 0, -20});
    // Put down far from its old path, the agent heads straight for the goal at its full speed of
    // 5.
    EXPECT_THAT(agent->DesiredVelocity(), IsNear(Left * 5.f, 0.01f));

    // Without a mesh underfoot or while disabled, the agent must refuse destinations and give its
    // own position and no velocity, so that callers need no special case.
    const auto expectIdle = [&] {
        EXPECT_FALSE(agent->IsOnMesh() || agent->HasPath() || agent->SetDestination({5, 0, 5}));
        EXPECT_EQ(agent->NextCorner(), agent->Position());
        EXPECT_EQ(agent->DesiredVelocity(), Zero);
    };
    agent->Object().SetPosition({0, 50, 0});
    expectIdle();
    agent->Object().SetPosition(Zero);
    // This stop is there to show that it does not outlast disabling and enabling.
    agent->Stop();
    agent->SetEnabled(false);
    expectIdle();
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->IsStopped());
    agent->SetDestination({0, 0, -20});
    // Takes the mesh away from under an agent that has just been given a destination.
    surface->SetActive(false);
    expectIdle();
}

}  // namespace
}  // namespace Platform
