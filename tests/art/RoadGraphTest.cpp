#include "art/city/roads/RoadGraph.h"

#include "art/city/City.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace Art::City {
namespace {

class RoadGraphTest : public EngineTest {
protected:
    static const Island& TheIsland() {
        static const Island island(IslandLayout());
        return island;
    }

    /// What stands at a point of the map, from above: the height of the first thing hit, and its layer.
    std::pair<float, std::string_view> GroundAt(Vec2 point) {
        const auto hit = Physics::Raycast(At(point, 60), -Up, 100, solid);
        if (!hit) return {-Infinity, ""};
        return {hit->Point.y, Layers::NameOf(hit->Collider->Object().Layer())};
    }

    SceneObject& city = Spawn("City");
    const QueryFilter solid{LayerMask::Of("Terrain", "SimpleStaticObject", "ComplexStaticObject"), Triggers::Ignore};
};

TEST_F(RoadGraphTest, SidewalkPointsStandOnOpenSidewalkAndCrossOnlyNearJunctions) {
    const StreetPlan& plan = TheIsland().Plan;
    const RoadGraph sidewalks = SidewalkGraph(TheIsland());
    ASSERT_GT(sidewalks.size(), 500u);
    int crossings = 0;
    for (const GraphPoint& point : sidewalks) {
        const Vec2 where = OnMap(point.Position);
        const std::string at = fmt::format("{}", where);
        // Roads lie a kerb lower than sidewalks, and whatever stands on a sidewalk would be hit first.
        const auto [height, layer] = GroundAt(where);
        EXPECT_EQ(layer, "Terrain") << at;
        EXPECT_NEAR(height, GroundLevel, 0.02f) << at << ": on the road";
        EXPECT_LT(plan.DistanceToRoad(where), SidewalkWidth - 0.5f) << at << ": beyond the sidewalk";
        ASSERT_FALSE(point.Links.empty()) << at;

        for (const auto& [to, spacer] : point.Links) {
            const Vec2 middle = (where + OnMap(sidewalks[to].Position)) / 2.f;
            if (plan.DistanceToRoad(middle) > 0) continue;
            ++crossings;
            const auto junction = std::ranges::min_element(plan.Nodes, {}, [&](const Node& node) {
                return node.IsJunction() ? Distance(node.Position, middle) : Infinity;
            });
            EXPECT_LT(Distance(junction->Position, middle), 30) << at << ": a crossing far from any junction";
        }
    }
    // Every approach to a junction has its crossing, counted from both ends.
    int approaches = 0;
    for (const Node& node : plan.Nodes) approaches += node.IsJunction() ? static_cast<int>(node.Streets.size()) : 0;
    EXPECT_EQ(crossings, 2 * approaches);
}

// The hero's garage: room inside for a van, a way out to the road that nothing blocks, and no sidewalk through it.
TEST_F(RoadGraphTest, TheLockupHasRoomForAVanAndAClearWayToTheRoad) {
    constexpr Vec3 Van(2, 2.1f, 5);  // m
    constexpr float Kerb = 0.2f;     // m that a car's body clears the ground by
    const QueryFilter built{LayerMask::Of("SimpleStaticObject", "ComplexStaticObject"), Triggers::Ignore};
    const SceneObject& site = *city.FindChild("Sites/Lockup");
    const Vec3 inside = site.Position(), out = site.Forward();
    const Vec3 carHalf = Van / 2.f - Vec3(0, Kerb / 2, 0);
    EXPECT_FALSE(Physics::AnyInBox(inside + Up * (Van.y / 2 + Kerb / 2), carHalf, site.Rotation(), built));

    const StreetPlan& plan = TheIsland().Plan;
    float toRoad = 0;
    while (toRoad < 12 && plan.DistanceToRoad(OnMap(inside + out * toRoad)) > 0) toRoad += 0.25f;
    EXPECT_LT(toRoad, 12) << "no road in front of the door";
    const Vec3 way(Van.x / 2, carHalf.y, toRoad / 2);
    EXPECT_FALSE(
        Physics::AnyInBox(inside + out * (toRoad / 2) + Up * (Van.y / 2 + Kerb / 2), way, site.Rotation(), built));

    for (const GraphPoint& point : SidewalkGraph(TheIsland()))
        EXPECT_GT(Distance(OnMap(point.Position), OnMap(inside)), 4.5f) << "a sidewalk runs through the garage";
}

TEST_F(RoadGraphTest, LanePointsLieOnTheRoadsAndEachStreetKeepsItsLanes) {
    const StreetPlan& plan = TheIsland().Plan;
    const RoadGraph lanes = LaneGraph(plan);
    for (const GraphPoint& point : lanes) {
        const Vec2 where = OnMap(point.Position);
        EXPECT_LT(plan.DistanceToRoad(where), -3) << fmt::format("{}", where);
        EXPECT_EQ(GroundAt(where).second, "Terrain");
        for (const auto& [to, spacer] : point.Links) {
            const Vec2 middle = (where + OnMap(lanes[to].Position)) / 2.f;
            const auto street = std::ranges::min_element(plan.Streets, {}, [&](const Street& candidate) {
                return plan.CenterLine(candidate).DistanceTo(middle);
            });
            EXPECT_EQ(spacer, street->Section.Median);
        }
    }
}

}  // namespace
}  // namespace Art::City
