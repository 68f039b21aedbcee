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
    LoadScene("Managers");
    Spawn("City");
    Spawn("CityProps");
    const QueryFilter props{LayerMask::Of("SmallDynamic", "SimpleStaticObject", "ComplexStaticObject"),
                            Triggers::Ignore};
    const QueryFilter terrain{LayerMask::Of("Terrain"), Triggers::Ignore};
    // The shipped manager, with the lane widths the game walks and drives by.
    const TrafficManager& lanes = Spawn("Traffic").Require<TrafficManager>();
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

// People walk each lane of a sidewalk link to its end, and from there straight for the end of whichever lane they take
// next. Along all of those ways nothing solid stands in a person's path, and nobody steps down onto the road but on a
// crossing: not at the bends, where the lanes are pulled back from the points that join three links or more.
TEST_F(ShippedRoadMapsTest, EveryCarLaneRunsTheWayOfItsLink) {
    // A lane keeps off a junction by two lane widths for each of the junction's lanes: a link shorter than that turns
    // its lane round, and a car that takes it heads back the way it came.
    LoadScene("Managers");
    const TrafficManager& lanes = Spawn("Traffic").Require<TrafficManager>();
    const auto map = Read("RoadsForVehicles");
    int count = 0;
    for (const RoadPoint* point : map->Points) {
        for (const RoadLink* link : point->RoadLinks) {
            for (int line = 1; line <= point->LineCount; ++line, ++count) {
                Vec3 start, end;
                lanes.CalcTargetPoint(point, link->Link, line, start, end);
                EXPECT_GT(Dot(Flat(end - start), Flat(link->Link->Point - point->Point)), 0)
                    << fmt::format("lane {} from {} to {}", line, point->Point, link->Link->Point);
            }
        }
    }
    EXPECT_GT(count, 1000);
}

TEST_F(ShippedRoadMapsTest, PeopleWalkEverySidewalkLaneAndTurnClearOfWhatStandsThereAndOffTheRoad) {
    LoadScene("Managers");
    Spawn("City");
    Spawn("CityProps");
    const TrafficManager& traffic = Spawn("Traffic").Require<TrafficManager>();
    const QueryFilter solid{LayerMask::Of("SmallDynamic", "SimpleStaticObject", "ComplexStaticObject"),
                            Triggers::Ignore};
    const QueryFilter terrain{LayerMask::Of("Terrain"), Triggers::Ignore};
    constexpr float PersonRadius = 0.3f, Step = 0.25f;  // m
    constexpr float OnTheRoad = 0.06f;                  // m; the road lies a kerb of 0.12 m below the sidewalks
    const auto groundAt = [&](Vec3 point) {
        const auto hit = Physics::Raycast(point + Up * 20.f, -Up, 40, terrain);
        return hit ? hit->Point.y : -Infinity;
    };
    const auto laneEnd = [&](const RoadPoint* from, const RoadPoint* to, int line) {
        Vec3 start, end;
        traffic.CalcTargetSidewalkPoint(from, to, line, start, end);
        return std::pair(start, end);
    };
    const auto crosses = [&](const RoadPoint* from, const RoadPoint* to) {
        return groundAt((from->Point + to->Point) / 2.f) < OnTheRoad;
    };
    int samples = 0, blockedOrOff = 0;
    std::vector<std::string> faults;
    std::vector<Ref<Collider>> found;
    const auto walk = [&](Vec3 from, Vec3 to, bool mayCross, std::string_view what) {
        const int steps = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / Step)));
        for (int i = 0; i <= steps; ++i) {
            const Vec3 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
            ++samples;
            found.clear();
            Physics::OverlapCapsule(found, at + Up * 0.5f, at + Up * 1.5f, PersonRadius, solid);
            const bool onRoad = !mayCross && groundAt(at) < OnTheRoad;
            if (found.empty() && !onRoad) continue;
            ++blockedOrOff;
            if (faults.size() < 20)
                faults.push_back(fmt::format("{} at {}: {}", what, at,
                                             found.empty() ? "on the road" : found.front()->Object().Path()));
        }
    };
    for (const RoadPoint* from : traffic.SidewalkPoints()) {
        for (const RoadLink* link : from->RoadLinks) {
            const RoadPoint* to = link->Link;
            const bool crossing = crosses(from, to);
            for (int line = 1; line <= from->LineCount; ++line) {
                const auto [start, end] = laneEnd(from, to, line);
                walk(start, end, crossing, fmt::format("lane {} from {} to {}", line, from->Point, to->Point));
                // The lanes that may follow, as the route step picks them.
                for (const RoadLink* onward : to->RoadLinks) {
                    const RoadPoint* next = onward->Link;
                    if (next == from && to->RoadLinks.size() > 1) continue;
                    const bool anyLane = to->LineCount < next->LineCount || to->RoadLinks.size() != 2;
                    for (int nextLine = 1; nextLine <= next->LineCount; ++nextLine) {
                        if (!anyLane && nextLine != std::min(line, next->LineCount)) continue;
                        walk(end, laneEnd(to, next, nextLine).second, crossing || crosses(to, next),
                             fmt::format("turn at {} from lane {} to lane {} toward {}", to->Point, line, nextLine,
                                         next->Point));
                    }
                }
            }
        }
    }
    EXPECT_GT(samples, 50000);
    EXPECT_EQ(blockedOrOff, 0) << "of " << samples << " samples:\n" << fmt::format("{}", fmt::join(faults, "\n"));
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
