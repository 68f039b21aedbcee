/*
 * Checks the way of a road map from linked nodes to baked text and back to points. RoadMapTest
 * builds nodes with Add and Link, and Bake cures them and writes the text, which the tests read
 * back either with the plain deserializer or with RoadMapFile::Read. The first group covers
 * sharing, division of long links, curing and size. DamagedRoadMapTest then spoils a good text and
 * checks that what remains is still linked both ways.
 */
#include "city/traffic/roads/RoadMapFile.h"
#include "city/traffic/roads/RoadMapPreprocessor.h"
#include "support/GameTest.h"

namespace Game::Traffic {
namespace {

/// A graph written as nodes and the links between them, baked as the content tool bakes one.
class RoadMapTest : public GameTest {
protected:
    // Each node has its own allocation, so references and the pointers held in links stay valid
    // while the vector grows.
    Node& Add(Vec3 position) { return *nodes.emplace_back(std::make_unique<Node>(Node{.Position = position})); }

    // Adds one direction only; the way back comes from CureNodes in Bake.
    static void Link(Node& from, Node& to, float spacer = 0) { from.NodeLinks.push_back({&to, spacer}); }

    // The list keeps the order of Add. Curing changes the nodes themselves, so a test can inspect
    // their links after the bake.
    std::string Bake() {
        std::vector<Node*> list;
        for (auto& node : nodes) list.push_back(node.get());
        RoadMapPreprocessor::CureNodes(list);
        return baker.PrebuildRoadPoints(&list);
    }

    // Compares positions exactly, which works for whole-metre coordinates that come through the
    // text unchanged. Gives null when no point matches.
    static RoadPoint* At(const RoadMap& map, Vec3 position) {
        const auto found = std::ranges::find_if(map, [&](const RoadPoint* point) { return point->Point == position; });
        return found == map.end() ? nullptr : *found;
    }

    std::vector<std::unique_ptr<Node>> nodes;
    RoadMapPreprocessor baker;
};

TEST_F(RoadMapTest, SharedPointsAndLinksReadBackAsTheSameObjects) {
    // The links are 30 m and 40 m long, short enough to stay undivided, so three nodes give
    // exactly three points.
    Node& a = Add({0, 0, 0});
    Node& b = Add({30, 0, 0});
    Node& c = Add({30, 0, 40});
    a.SpeedLimit = 60;
    c.NotForStandartTraffic = true;
    b.LineCount = 2;
    Link(a, b, 1.5f);
    Link(b, c);
    const std::string text = Bake();

    EXPECT_THAT(text, testing::StartsWith(R"({"$content":[{"Point":{"x":0.0,"y":0.0,"z":0.0},"RoadLinks":[{"Link":)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("$id":"0")"));
    EXPECT_THAT(text, testing::HasSubstr(R"({"$ref":"0"})"));
    // The largest float, written with seven digits, is how a point without a speed limit appears
    // in the text; it must read back as NoSpeedLimit.
    EXPECT_THAT(text, testing::HasSubstr(R"("SpeedLimit":3.402823E+38)"));
    EXPECT_THAT(text, testing::EndsWith(R"("$type":"Game.Traffic.RoadPoint[]"})"));

    const std::shared_ptr<RoadMap> map = KorvaSerializier::JSONDeserialize<RoadMap>(text);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->size(), 3u);
    // The text begins with the point at the origin, so a is at index 0. The others are found by
    // position, which leaves their order open.
    RoadPoint *readA = map->at(0), *readB = At(*map, {30, 0, 0}), *readC = At(*map, {30, 0, 40});
    ASSERT_TRUE(readB && readC);
    EXPECT_EQ(readA->RoadLinks.at(0)->Link, readB);
    EXPECT_EQ(readB->RoadLinks.at(0)->Link, readC);
    // The link to c was b's own and keeps slot 0; the way back to a was added by curing and comes
    // after it.
    EXPECT_EQ(readB->RoadLinks.at(1)->Link, readA);
    EXPECT_EQ(readC->RoadLinks.at(0)->Link, readB);
    EXPECT_EQ(readB->GetSpaceLineWidthToNode(readA), 1.5f) << "the reverse link keeps the spacer";
    EXPECT_EQ(readA->SpeedLimit, 60);
    EXPECT_EQ(readB->SpeedLimit, RoadPoint::NoSpeedLimit);
    EXPECT_EQ(readB->LineCount, 2);
    EXPECT_TRUE(readC->NotForStandartTraffic);
    // Writing the map that was read must give the same text, character for character, ids and
    // references included.
    EXPECT_EQ(KorvaSerializier::JSONSerialize(*map), text);
}

TEST_F(RoadMapTest, LinksLongerThanFiftyMetresAreDividedEvenlyAndOnce) {
    struct Case {
        float Length;
        int Inserted;
        bool BothEndsNotForTraffic;
    };
    // A link of exactly 50 m stays whole. 50.1 m needs one point, for two parts of 25.05 m, and
    // 120 m needs two, for three parts of 40 m.
    for (const auto& [length, inserted, bothEnds] :
         std::vector<Case>{{50, 0, false}, {50.1f, 1, false}, {120, 2, false}, {120, 2, true}}) {
        nodes.clear();
        Node& from = Add({0, 0, 0});
        Node& to = Add({length, 0, 0});
        to.NotForStandartTraffic = true;
        from.NotForStandartTraffic = bothEnds;
        // Set on the start alone, to show below that inserted points do not inherit a limit.
        from.SpeedLimit = 30;
        Link(from, to, 2);
        const auto map = KorvaSerializier::JSONDeserialize<RoadMap>(Bake());
        ASSERT_TRUE(map);
        ASSERT_EQ(std::ssize(*map), 2 + inserted) << length;

        // From the start to the end through the inserted points, in order, with slot 0 back and slot 1 onwards.
        const RoadPoint* previous = map->at(0);
        const RoadPoint* point = previous->RoadLinks.at(0)->Link;
        for (int k = 1; k <= inserted; ++k) {
            EXPECT_NEAR(Distance(previous->Point, point->Point), length / static_cast<float>(inserted + 1), 1e-4f)
                << "evenly: 120 m gives points 40 m apart";
            ASSERT_EQ(point->RoadLinks.size(), 2u);
            EXPECT_EQ(point->RoadLinks[0]->Link, previous);
            EXPECT_EQ(point->RoadLinks[0]->SpacerLineWidth, 2);
            EXPECT_EQ(point->SpeedLimit, RoadPoint::NoSpeedLimit);
            EXPECT_EQ(point->NotForStandartTraffic, bothEnds) << "set only where both ends have it";
            previous = point;
            point = point->RoadLinks[1]->Link;
        }
        EXPECT_EQ(point->Point, Vec3(length, 0, 0));
        ASSERT_EQ(point->RoadLinks.size(), 1u) << "the reverse link was not divided again";
        EXPECT_EQ(point->RoadLinks[0]->Link, previous);
    }
}

TEST_F(RoadMapTest, CuringMakesLinksTwoWayAndDropsThoseToNothingOrItself) {
    Node& a = Add({0, 0, 0});
    Node& b = Add({10, 0, 0});
    Node& lonely = Add({0, 0, 10});
    Link(a, b, 0.5f);
    // Three links that curing must drop: a to itself, a to nothing, and the lonely node's only
    // link. Node a keeps one link, b gains the way back with the same spacer, and the lonely node
    // is left with none.
    Link(a, a);
    a.NodeLinks.push_back({nullptr, 0});
    Link(lonely, lonely);
    const auto map = KorvaSerializier::JSONDeserialize<RoadMap>(Bake());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 2u) << "a node linked only to itself makes no point";
    EXPECT_EQ(a.NodeLinks.size(), 1u);
    ASSERT_EQ(b.NodeLinks.size(), 1u);
    EXPECT_EQ(b.NodeLinks[0].Link, &a);
    EXPECT_EQ(b.NodeLinks[0].SpacerLineWidth, 0.5f);

    // Now a has two links to b, with spacers 0.5 and 3. The two lookups differ: FindLink gives the
    // later link, while the width comes from the earlier one.
    Link(a, b, 3);
    EXPECT_EQ(NodeHelper::FindLink(a.NodeLinks, &b), &a.NodeLinks.back()) << "the last of two links";
    EXPECT_EQ(a.GetSpaceLineWidthToNode(&b), 0.5f) << "the first of two links";
    EXPECT_EQ(NodeHelper::FindLink(a.NodeLinks, &lonely), nullptr);
}

TEST_F(RoadMapTest, UncuredLinksToANodeWithoutLinksStopTheBake) {
    Node& a = Add({0, 0, 0});
    Node& b = Add({10, 0, 0});
    Link(a, b);
    // The list goes to the baker without CureNodes, so b has no links, and the bake must throw
    // instead of writing a dead end. A null list is no error and gives an empty text.
    std::vector<Node*> list{&a, &b};
    EXPECT_THROW(baker.PrebuildRoadPoints(&list), Error);
    EXPECT_EQ(baker.PrebuildRoadPoints(nullptr), "");
}

TEST_F(RoadMapTest, AStreetOfThousandsOfPointsBakesWithoutRecursion) {
    // The points form one chain, 1 m apart, so nothing is inserted. Code that followed the links
    // by recursion would go as deep as the chain is long.
    constexpr int Count = 100'000;
    for (int i = 0; i < Count; ++i) Add({static_cast<float>(i), 0, 0});
    for (int i = 1; i < Count; ++i) Link(*nodes[i - 1], *nodes[i]);
    const auto map = RoadMapFile::Read(Bake(), "Long");
    EXPECT_EQ(map->Points.size(), static_cast<size_t>(Count));
}

/// A small graph for the damaged texts: a hub with four spokes, 10 m long, the last of which is written last.
class DamagedRoadMapTest : public RoadMapTest {
protected:
    // The hub is added first, so it gets id 0, and each spoke's way back is a reference to that
    // id.
    DamagedRoadMapTest() {
        Node& hub = Add({0, 0, 0});
        for (const Vec3& end : {Vec3(10, 0, 0), Vec3(0, 0, 10), Vec3(-10, 0, 0), Vec3(0, 0, -10)}) Link(hub, Add(end));
        text = Bake();
    }

    // Reads a damaged text and checks what holds for each damage: exactly one error that names the
    // map, no point without links, and a way back for each link. The caller checks how many points
    // are left.
    std::shared_ptr<RoadMapFile> Read(std::string_view damaged, std::string_view reason) {
        const auto map = RoadMapFile::Read(damaged, "Roads");
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.size(), 1u) << reason;
        if (!errors.empty()) {
            EXPECT_THAT(errors[0], testing::HasSubstr("Road map 'Roads'")) << reason;
        }
        for (const RoadPoint* point : map->Points) {
            EXPECT_FALSE(point->RoadLinks.empty()) << reason;
            for (const RoadLink* link : point->RoadLinks) EXPECT_TRUE(link->Link->LinkTo(point)) << reason;
        }
        return map;
    }

    std::string text;
};

TEST_F(DamagedRoadMapTest, ASoundMapIsReadWithoutComplaint) {
    // Calls the reader directly, because the helper Read expects an error.
    EXPECT_EQ(RoadMapFile::Read(text, "Roads")->Points.size(), 5u);
}

TEST_F(DamagedRoadMapTest, EachDamageCostsOnlyThePointsItTouches) {
    // Cut inside the position of the last spoke's end.
    const size_t lastPoint = text.rfind(R"({"Point")");
    // Twenty characters leave {"Point":{"x":0.0,"y of the last point. That point is lost, and the
    // hub keeps three of its four links.
    const auto cut = Read(text.substr(0, lastPoint + 20), "cut");
    EXPECT_EQ(cut->Points.size(), 4u);
    EXPECT_EQ(cut->Points.at(0)->RoadLinks.size(), 3u);

    // A link to a point that the text never defines.
    std::string absent = text;
    const size_t reference = absent.rfind(R"({"$ref":"0"})");
    ASSERT_NE(reference, std::string::npos);
    // The reference {"$ref":"0"} is 12 characters long. The last one is the way back from the last
    // spoke to the hub.
    absent.replace(reference, 12, R"({"$ref":"99"})");
    EXPECT_EQ(Read(absent, "absent")->Points.size(), 4u) << "the spoke that linked nowhere has no way back";

    // A point that links round to itself.
    const auto map = KorvaSerializier::JSONDeserialize<RoadMap>(text);
    // The local link must outlive the serialization below, since the point refers to it by
    // address. The spoke loses its way back to the hub, so it drops out and four points remain.
    RoadLink loop{map->at(1), 0};
    map->at(1)->RoadLinks = {&loop};
    EXPECT_EQ(Read(KorvaSerializier::JSONSerialize(*map), "cyclic")->Points.size(), 4u);

    EXPECT_TRUE(Read("", "empty")->Points.empty());
    EXPECT_TRUE(Read(R"({"$content":[{"$ref":"7"}]})", "nothing but a reference")->Points.empty());
}

}  // namespace
}  // namespace Game::Traffic
