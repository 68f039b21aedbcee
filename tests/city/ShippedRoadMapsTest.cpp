#include <unordered_set>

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

// Cuts and flipped bytes all over both maps: whatever is left reads as a sound map, with one line that names the file,
// and a flipped byte costs only the points written round it, never the whole map.
TEST_F(ShippedRoadMapsTest, ADamagedMapKeepsWhatItCanAndStaysSound) {
    constexpr int Places = 40;
    for (const std::string_view name : {"RoadsForPedestrians", "RoadsForVehicles"}) {
        const std::string text = Content::Load<TextAsset>(name)->Text;
        const size_t whole = Read(name)->Points.size();
        const auto readDamaged = [&](std::string_view damaged, std::string_view how) {
            const auto map = RoadMapFile::Read(damaged, name);
            const std::vector<std::string> errors = TakeErrors();
            EXPECT_LE(errors.size(), 1u) << how;
            if (map->Points.size() < whole) {
                EXPECT_EQ(errors.size(), 1u) << how;
            }
            for (const std::string& error : errors) EXPECT_THAT(error, testing::HasSubstr(name)) << how;
            const std::unordered_set<const RoadPoint*> kept(map->Points.begin(), map->Points.end());
            for (const RoadPoint* point : map->Points) {
                EXPECT_FALSE(point->RoadLinks.empty()) << how;
                for (const RoadLink* link : point->RoadLinks) {
                    EXPECT_TRUE(kept.contains(link->Link)) << how;
                    EXPECT_TRUE(link->Link->LinkTo(point)) << how;
                }
            }
            return map->Points.size();
        };
        for (int i = 1; i < Places; ++i) {
            const size_t at = text.size() * i / Places;
            const std::string where = fmt::format("{} at {}", name, at);
            readDamaged(std::string_view(text).substr(0, at), "cut " + where);
            std::string flipped = text;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << (i % 7)));
            EXPECT_GT(readDamaged(flipped, "flip " + where), whole / 2) << where;
        }
    }
}

}  // namespace
}  // namespace Game::Traffic
