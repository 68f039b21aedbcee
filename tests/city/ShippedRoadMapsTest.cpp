#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadMapFile.h"
#include "platform/physics/Physics.h"
#include "support/GameTest.h"

namespace Game::Traffic {
namespace {

/// The maps that the build baked, in the city that they were baked for.
class ShippedRoadMapsTest : public GameTest {
protected:
    static std::shared_ptr<RoadMapFile> Read(std::string_view name) {
        const auto map = RoadMapFile::Read(Content::Load<TextAsset>(name)->Text, name);
        EXPECT_GT(map->Points.size(), 300u) << name;
        EXPECT_EQ(map->LostPoints, 0) << name;
        return map;
    }
};

TEST_F(ShippedRoadMapsTest, EveryLaneStartsClearOfWhatStandsInTheStreets) {
    Spawn("City");
    Spawn("CityProps");
    const QueryFilter props{LayerMask::Of("SmallDynamic", "SimpleStaticObject", "ComplexStaticObject"),
                            Triggers::Ignore};
    const QueryFilter terrain{LayerMask::Of("Terrain"), Triggers::Ignore};
    const TrafficManager lanes;
    const auto expectClear = [&](const RoadMapFile& map, float radius, bool sidewalk) {
        int starts = 0;
        for (const RoadPoint* point : map.Points) {
            for (const RoadLink* link : point->RoadLinks) {
                for (int line = 1; line <= point->LineCount; ++line) {
                    Vec3 start, end;
                    if (sidewalk) {
                        lanes.CalcTargetSidewalkPoint(point, link->Link, line, start, end);
                    } else {
                        lanes.CalcTargetPoint(point, link->Link, line, start, end);
                    }
                    ++starts;
                    const std::string lane =
                        fmt::format("lane {} from {} to {}", line, point->Point, link->Link->Point);
                    EXPECT_FALSE(Physics::AnyInCapsule(start + Up * 0.5f, start + Up * 1.5f, radius, props)) << lane;
                    // A car's lane starts on the road.
                    const auto ground = Physics::Raycast(start + Up * 20.f, -Up, 40, terrain);
                    EXPECT_TRUE(ground) << lane;
                    if (ground && !sidewalk) {
                        EXPECT_NEAR(ground->Point.y, 0, 0.02f) << lane;
                    }
                }
            }
        }
        return starts;
    };
    constexpr float PersonRadius = 0.3f, CarHalfWidth = 1;  // m
    EXPECT_GT(expectClear(*Read("RoadsForPedestrians"), PersonRadius, true), 2000);
    EXPECT_GT(expectClear(*Read("RoadsForVehicles"), CarHalfWidth, false), 1000);
}

}  // namespace
}  // namespace Game::Traffic
