/*
 * Checks the city as a plan, as the mesh built from that plan and as the template spawned in the
 * engine. The plan says where to look; rays, boxes and path searches then ask the physics and the
 * navigation what is really there. To compare what is drawn with what is solid, a test turns drawn
 * surfaces into colliders on a layer of their own.
 */
#include "art/city/City.h"

#include "art/city/pictures/Materials.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace Art::City {
namespace {

const Island& TheIsland() {
    // Laid out on the first call and shared by the tests after that.
    static const Island island(IslandLayout());
    return island;
}

/// Points all over the playing field. The odd numbers keep them off the seams between triangles.
std::vector<Vec2> Everywhere(float spacing) {
    std::vector<Vec2> points;
    // The values span twice the reach and are then moved back by WorldReach, so that the points
    // lie around the origin.
    for (const float x : Spread(2 * WorldReach, spacing))
        for (const float z : Spread(2 * WorldReach, spacing))
            points.push_back(Vec2(x + 0.137f, z + 0.071f) - WorldReach);
    return points;
}

TEST(CityPlan, HasJunctionsOfBothKindsFarEnoughApartAndNoOtherCrossings) {
    const StreetPlan& plan = TheIsland().Plan;
    std::map<size_t, int> byArms;
    for (const Node& node : plan.Nodes) {
        ++byArms[node.Streets.size()];
        for (const Node& other : plan.Nodes) {
            if (&other == &node || !node.IsJunction() || !other.IsJunction()) continue;
            EXPECT_GE(Distance(node.Position, other.Position), 40) << fmt::format("{}", node.Position);
        }
    }
    // The keys must be exactly these: a dead end would add a 1, and a node where five streets meet
    // a 5.
    EXPECT_THAT(byArms, testing::ElementsAre(testing::Key(2), testing::Key(3), testing::Key(4)));

    // Streets that crossed without a node would make blocks overlap.
    float area = 0;
    // The blocks must fill the island: an overlap makes the sum larger than the area inside the
    // coast, a gap makes it smaller. `abs` lets an outline run either way round.
    for (const Block& block : TheIsland().Blocks) area += std::abs(Area(block.Outline));
    EXPECT_NEAR(area, Area(TheIsland().CoastLine()), 1);
}

/// The generated template, in the engine.
class CityTest : public EngineTest {
protected:
    SceneObject& city = Spawn("City");
    const QueryFilter solid{LayerMask::Of("Terrain", "SimpleStaticObject", "ComplexStaticObject"), Triggers::Ignore};

    Vec3 SiteAt(std::string_view name) const { return city.FindChild(fmt::format("Sites/{}", name))->Position(); }

    /// Makes a part of what is drawn solid on a layer of its own, so that rays can compare it with the colliders.
    QueryFilter Solidify(const std::function<bool(Level, std::string_view material)>& wanted) {
        // The city is built afresh from the plan, and the wanted surfaces of all its pieces are
        // joined into one mesh.
        Mesh drawn;
        for (const auto& [shape, level] : BuildCity(TheIsland()).Pieces) {
            for (const Mesh::Surface& surface : shape.Surfaces)
                if (wanted(level, surface.Material)) drawn += Mesh{{{PlainMaterial, surface.Corners}}};
        }
        Model model;
        model.AddNode({.MeshIndex = model.AddMesh("Drawn", drawn)});
        WriteContent({{"Drawn.glb", model.ToGlb()}});
        Spawn("City");
        Build(R"({"layer": "MiniMap", "MeshCollider": {"Mesh": "Drawn#Drawn"}})");
        // `solid` does not contain this layer, so a ray sent with one filter does not meet the
        // colliders of the other.
        return LayerMask::Of("MiniMap");
    }
};

TEST_F(CityTest, NothingStandsOnARoad) {
    const StreetPlan& plan = TheIsland().Plan;
    for (const Street& street : plan.Streets) {
        const Edge line = plan.CenterLine(street);

        // The box fills one carriageway, from the median to 0.1 m short of the outer edge. With a
        // median of 1 and a half width of 7, it reaches from 1 to 6.9, so its centre is 3.95 m
        // from the middle line.
        const float inner = street.Section.Median, outer = street.Section.HalfWidth() - 0.1f;
        for (const float side : {-1.f, 1.f}) {
            const Vec3 center = At(line.Point(line.Length() / 2, side * (inner + outer) / 2), 3);
            // Half sizes: around a centre at height 3 the box spans 0.2 to 5.8, which keeps it off
            // the road surface itself.
            const Vec3 half((outer - inner) / 2, 2.8f, line.Length() / 2);
            EXPECT_FALSE(Physics::AnyInBox(center, half, FromEuler(0, Heading(line.Direction()), 0), solid))
                << fmt::format("{} at {}", street.Name, center);
            const auto road = Physics::Raycast(center, Down, 4, solid);
            ASSERT_TRUE(road);
            EXPECT_NEAR(road->Point.y, RoadLevel, 0.01f);
        }
    }
}

TEST_F(CityTest, EverySidewalkAndSiteCanBeWalkedToFromTheStart) {
    std::vector<Vec3> goals;
    for (const char* name : {"Hospital", "PoliceStation", "Port1", "Port2", "Garage", "Lockup", "Metro1", "Metro2",
                             "Metro3", "Metro4", "Helipad", "Runway"})
        goals.push_back(SiteAt(name));
    for (const Block& block : TheIsland().Blocks) {
        for (const auto& [road, kerb] : block.Sides)
            if (road) goals.push_back(At(kerb.Point(kerb.Length() / 2, -3), GroundLevel));
    }
    NavigationPath path;
    for (const Vec3& goal : goals) {
        SCOPED_TRACE(fmt::format("to {}", goal));
        ASSERT_TRUE(Navigation::FindPath(SiteAt("Start"), goal, path, std::array{std::string("Water")}));
        // A path may be found and still stop short of its goal, so its completeness and its last
        // corner are checked as well.
        EXPECT_TRUE(path.IsComplete);
        EXPECT_THAT(path.Corners.back(), IsNear(goal, 0.5f));
        const auto ground = Physics::Raycast(goal + Up, Down, 2, solid);
        // Where the ray meets nothing, Infinity takes the place of the height and fails the
        // comparison, so no empty result is read.
        EXPECT_NEAR(ground ? ground->Point.y : Infinity, goal.y, 0.01f);
    }
}

TEST_F(CityTest, TheMeshKnowsWaterAndLeavesOutWhatIsShutIn) {
    for (const Vec3& underWater : {Vec3(25, -3, -312), Vec3(-160, -2.4f, 78)}) {
        const auto point = Navigation::Nearest(underWater, 3);
        // If no point is found, the empty name differs from "Water" and the check fails.
        EXPECT_EQ(point ? point->Area : "", "Water");
    }
    const Vec3 inATower(33, 0, -4), inTheNeedle(0, 0, 174), underAHill(-168, 0, 18);
    for (const Vec3& shutIn : {inATower, inTheNeedle, underAHill}) EXPECT_FALSE(Navigation::Nearest(shutIn, 2));
}

TEST_F(CityTest, ThereIsGroundEverywhereAndWaterOverAllThatLiesBelowTheSea) {
    const QueryFilter drawnWater = Solidify([](Level, std::string_view material) { return material == WaterMaterial; });
    for (const Vec2& point : Everywhere(4)) {
        const auto ground = Physics::Raycast(At(point, 20), Down, 30, LayerMask::Of("Terrain"));
        ASSERT_TRUE(ground) << fmt::format("{}", point);
        // Ground above the sea, or less than 5 cm below it, needs no water; this leaves out the
        // very edge of the shore.
        if (ground->Point.y > WaterLevel - 0.05f) continue;
        // The drawn surface and the collider on the Water layer are checked in turn, and both must
        // lie at the same level.
        for (const QueryFilter& water : {drawnWater, QueryFilter(LayerMask::Of("Water"))}) {
            const auto surface = Physics::Raycast(At(point, 0), Down, 3, water);
            ASSERT_NEAR(surface ? surface->Point.y : Infinity, WaterLevel, 0.01f) << fmt::format("{}", point);
        }
    }
}

TEST_F(CityTest, CollidersAreWhereThingsAreDrawn) {
    const QueryFilter drawn = Solidify([](Level level, std::string_view material) {
        return (level == Level::Ground || level == Level::Shell) && material != WaterMaterial;
    });
    std::vector<std::string> ghosts, invisible;
    int hits = 0;
    // Looks along one ray for a mismatch in either direction. A drawn point with nothing solid
    // within 1 m is a ghost; a solid point with nothing drawn within 7 m is invisible. A wall
    // drawn 0.4 m in front of its collider passes.
    const auto compare = [&](Vec3 from, Vec3 direction, float reach) {
        // Eaves and ribs are only drawn, so that they do not stop a climber; trim and props are not in `drawn`.
        constexpr float Overhang = 1, LargestProp = 7;
        const auto seen = Physics::Raycast(from, direction, reach, drawn);
        if (seen && !Physics::AnyInSphere(seen->Point, Overhang, solid))
            ghosts.push_back(fmt::format("{:.0f}", seen->Point));
        const auto felt = Physics::Raycast(from, direction, reach, solid);
        if (felt && !Physics::AnyInSphere(felt->Point, LargestProp, drawn))
            invisible.push_back(fmt::format("{:.0f}", felt->Point));
        hits += seen.has_value();
    };
    // The rays end at the water level, so the sea bed is not compared.
    for (const Vec2& point : Everywhere(5)) compare(At(point, 200), Down, 200 - WaterLevel);
    for (const Block& block : TheIsland().Blocks) {
        for (const auto& [road, kerb] : block.Sides) {
            for (const float along : Spread(road ? kerb.Length() : 0, 7))
                for (const float height : {1.5f, 9.f, 30.f, 70.f})
                    compare(At(kerb.Point(along), height), At(-kerb.Outward(), 0), 40);
        }
    }
    // Without this, an empty drawn mesh would pass the check for ghosts, as no ray would see
    // anything.
    EXPECT_GT(hits, 20000);
    EXPECT_THAT(ghosts, testing::SizeIs(testing::Le(8))) << "only a few masts and sails may be passed through";
    EXPECT_THAT(invisible, testing::SizeIs(testing::Le(3))) << "only a tall prop may be far from any wall or floor";
}

// A box that lay across the lanes that leave the junction, or reached onto a sidewalk or a median, would stop the
// wrong cars or none.
TEST_F(CityTest, TrafficLightsStopTheLanesThatArriveAndCrossingStreetsTakeTurns) {
    const std::vector<Signals> junctions = BuildCity(TheIsland()).Junctions;
    // With no junctions the loop below would check nothing and pass.
    ASSERT_GT(junctions.size(), 20u);
    for (const Signals& junction : junctions) {
        SCOPED_TRACE(junction.Name);
        std::array<std::vector<Vec2>, 2> ways;
        for (int phase = 0; phase < 2; ++phase) {
            for (const BoxSolid& box : junction.Phases[phase].Stops) {
                // The centre of a box is relative to its junction, and its heading points away
                // from it. When leaving along +z with +x on the right, a centre at (-3, 8) gives
                // -3 and 8 in the two checks below and passes.
                const Vec2 leaving = Toward(box.Heading), fromJunction = OnMap(box.Center);
                EXPECT_LT(Dot(fromJunction, RightOf(leaving)), -1) << "on the side where the traffic arrives";
                EXPECT_GT(Dot(fromJunction, leaving), 4) << "before the junction";
                // Rays go down at the middle and 0.1 m inside both ends: a box 6 m wide is probed
                // at -2.9, 0 and 2.9. A kerb or median under any of them would lie off the road
                // level.
                const float halfAcross = box.Size.x / 2 - 0.1f;
                for (const float across : {-halfAcross, 0.f, halfAcross}) {
                    const Vec3 point = At(OnMap(junction.Position) + fromJunction + RightOf(leaving) * across, 2);
                    const auto ground = Physics::Raycast(point, Down, 3, solid);
                    EXPECT_NEAR(ground ? ground->Point.y : Infinity, RoadLevel, 0.01f) << fmt::format("{}", point);
                }
                ways[phase].push_back(leaving);
            }
        }
        EXPECT_FALSE(ways[0].empty() || ways[1].empty());
        for (const Vec2& along : ways[0]) {
            // 0.71 is about the cosine of 45 degrees, so streets of different phases must cross at
            // roughly that angle or more. `abs` treats the two directions of a street alike.
            for (const Vec2& across : ways[1]) EXPECT_LT(std::abs(Dot(along, across)), 0.71f);
        }
    }
}

}  // namespace
}  // namespace Art::City
