/*
 * Checks the lane geometry and route choice of TrafficManager on small road graphs joined by hand.
 * A test adds points, links them and passes their addresses to the manager, whose answers come
 * back through reference parameters or as plain values. The manager is built directly and not from
 * a template, so the expected numbers rest on its default lane widths. The fixture owns the points
 * and links, while the graph itself holds raw pointers to them.
 */
#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadPoint.h"
#include "support/GameTest.h"

#include <set>

namespace Game::Traffic {
namespace {

/// Points joined by hand, as a road map's reader leaves them.
class LanesTest : public GameTest {
protected:
    RoadPoint& Add(Vec3 position, int lines = 1) {
        RoadPoint& point = *points.emplace_back(std::make_unique<RoadPoint>());
        point.Point = position;
        point.LineCount = lines;
        return point;
    }

    void Link(RoadPoint& a, RoadPoint& b, float spacer = 0) {
        // The raw pointers stay good as `links` grows, because moving a unique_ptr leaves the
        // object it owns in place.
        a.RoadLinks.push_back(links.emplace_back(std::make_unique<RoadLink>(&b, spacer)).get());
        b.RoadLinks.push_back(links.emplace_back(std::make_unique<RoadLink>(&a, spacer)).get());
    }

    TrafficManager lanes;
    std::vector<std::unique_ptr<RoadPoint>> points;
    std::vector<std::unique_ptr<RoadLink>> links;
};

TEST_F(LanesTest, LanesRunOnTheRightBeyondTheMedianAndKeepOffJunctions) {
    // Northwards along z: the right-hand side is +x.
    RoadPoint& before = Add({0, 0, -100}, 2);
    RoadPoint& from = Add({0, 0, 0}, 2);
    RoadPoint& to = Add({0, 0, 100}, 2);
    RoadPoint& after = Add({0, 0, 200}, 2);
    Link(before, from, 1), Link(from, to, 1), Link(to, after, 1);
    Vec3 start, end;
    lanes.CalcTargetPoint(&from, &to, 1, start, end);
    // 2.5 is the link's spacer of 1 plus half of a 3 m lane; lane 2 lies 3 m further out, at 5.5.
    EXPECT_THAT(start, IsNear(Vec3(2.5f, 0.5f, 0), 1e-4f));
    EXPECT_THAT(end, IsNear(Vec3(2.5f, 0.5f, 100), 1e-4f));
    lanes.CalcTargetPoint(&from, &to, 2, start, end);
    EXPECT_THAT(start, IsNear(Vec3(5.5f, 0.5f, 0), 1e-4f));
    lanes.CalcTargetPoint(&to, &from, 1, start, end);
    EXPECT_THAT(start, IsNear(Vec3(-2.5f, 0.5f, 100), 1e-4f)) << "the other way keeps to its own right";

    // A third link makes `to` a junction, so this comes only after the checks of a plain road.
    RoadPoint& east = Add({50, 0, 100});
    Link(to, east);
    lanes.CalcTargetPoint(&from, &to, 1, start, end);
    EXPECT_NEAR(end.z, 100 - 12, 1e-4f) << "2 × 3 m for each of the junction's 2 lanes";
    EXPECT_NEAR(end.x, 2.5f, 1e-4f);

    lanes.CalcTargetSidewalkPoint(&from, &to, 2, start, end);
    EXPECT_THAT(start, IsNear(Vec3(1.45f, 0, 0), 1e-4f)) << "half a median and one and a half of 0.3 m";
    EXPECT_NEAR(end.z, 100 - 0.6f, 1e-4f);
}

TEST_F(LanesTest, ABendWidensItsLanesByItsBisector) {
    RoadPoint& from = Add({0, 0, 0});
    RoadPoint& bend = Add({0, 0, 10});
    RoadPoint& onwards = Add({10, 0, 10});
    Link(from, bend), Link(bend, onwards);
    float turn = 0;
    // Heading for `from`, the right-hand sides of the two roads are -x and +z, and the side
    // returned is their bisector. A lane d from the centre must lie d·√2 along it to stay d from
    // both roads.
    const Vec3 side = TrafficManager::LineNormal(&bend, &from, turn);
    EXPECT_NEAR(turn, std::sqrt(2.f), 1e-4f);
    EXPECT_THAT(side, IsNear(Vec3(-0.7071f, 0, 0.7071f), 1e-3f));
    EXPECT_EQ(TrafficManager::LineNormal(&from, &bend, turn), Vec3(1, 0, 0)) << "an end has no bend";
    EXPECT_EQ(turn, 1);
}

TEST_F(LanesTest, RoutesTurnBackAtDeadEndsAndKeepTheirLaneUnlessTheRoadWidens) {
    RoadPoint& end = Add({0, 0, 0}, 3);
    RoadPoint& middle = Add({0, 0, 10}, 3);
    RoadPoint& narrow = Add({0, 0, 20}, 2);
    RoadPoint& wide = Add({0, 0, 30}, 4);
    Link(end, middle), Link(middle, narrow), Link(narrow, wide);
    const auto step = [](RoadPoint* from, RoadPoint* to, int line) {
        TrafficManager::GetNextRoute(from, to, line);
        return std::tuple(from, to, line);
    };
    // If the four lanes are equally likely, 40 draws miss one of them about once in 25,000 runs.
    std::set<int> lanesOfTheWideLink;
    for (int run = 0; run < 40; ++run) {
        EXPECT_EQ(std::get<1>(step(&middle, &end, 1)), &middle) << "a dead end turns back";
        EXPECT_EQ(step(&end, &middle, 3), std::tuple(&middle, &narrow, 2)) << "clamped to the narrower link";
        EXPECT_EQ(step(&end, &middle, 1), std::tuple(&middle, &narrow, 1)) << "kept";
        const auto [from, to, line] = step(&middle, &narrow, 2);
        EXPECT_EQ(to, &wide);
        lanesOfTheWideLink.insert(line);
    }
    EXPECT_THAT(lanesOfTheWideLink, testing::ElementsAre(1, 2, 3, 4)) << "a wider link: any lane";
}

TEST_F(LanesTest, TheMedianIsTheMeanOfBothDirections) {
    RoadPoint& a = Add({0, 0, 0});
    RoadPoint& b = Add({0, 0, 10});
    RoadPoint& c = Add({0, 0, 20});
    Link(a, b, 1);
    // Linked both ways, the widths 1 and 3 average 2; further down only `c` has a link, of 4,
    // which counts whole instead of being halved to 2.
    b.RoadLinks[0]->SpacerLineWidth = 3;
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(&a, &b), 2);
    c.RoadLinks.push_back(links.emplace_back(std::make_unique<RoadLink>(&b, 4.f)).get());
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(&b, &c), 4) << "one way only";
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(&a, &c), 0);
    EXPECT_EQ(TrafficManager::BestDestinationPoint(&a), &b);
}

}  // namespace
}  // namespace Game::Traffic
