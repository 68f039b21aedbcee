/*
 * Builds a small sidewalk map as text, loads it through a TrafficManager and checks how the points
 * and the markers' crowds are spread over the sectors. The fixture's constructor makes the map
 * once for each test. A test first writes its content, then stages the camera, pool and sector
 * managers, and last builds the manager that reads the map. Sectors are looked up by a position
 * inside them, so the expected values follow from the 100 m grid.
 */
#include "city/traffic/TrafficManager.h"

#include "city/traffic/density/CivilianWeightObject.h"
#include "city/traffic/roads/RoadMapPreprocessor.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"
#include "support/GameTest.h"

namespace Game::Traffic {
namespace {

/// A 1 km grid of 100 m sectors round the origin, with a sidewalk round the four sectors at its middle and a stray
/// one beyond the grid.
class TrafficManagerTest : public GameTest {
protected:
    // The corners link into a ring, each to the next, and the last two nodes form a separate pair.
    // Links hold pointers into the vector, so it gets its full size first and must not grow
    // afterwards. Only the text in walks outlives the constructor.
    TrafficManagerTest() {
        std::vector<Node> nodes(6);
        const Vec3 corners[] = {{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}, {700, 0, 0}, {710, 0, 0}};
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i].Position = corners[i];
        for (size_t i = 0; i < 4; ++i) nodes[i].NodeLinks.push_back({&nodes[(i + 1) % 4], 0});
        nodes[4].NodeLinks.push_back({&nodes[5], 0});
        std::vector<Node*> list;
        for (Node& node : nodes) list.push_back(&node);
        RoadMapPreprocessor::CureNodes(list);
        walks = RoadMapPreprocessor().PrebuildRoadPoints(&list);
    }

    /// Writing content starts the engine again, so the managers come after it.
    void Stage() {
        Build(R"({"position": [0, 2, 0], "Camera": {}})", "Viewer");
        SceneObject::Create("Pool").Add<PoolManager>();
        SceneObject::Create("Sectors").Add<SectorManager>();
    }

    // Both maps come from the same file, so road and sidewalk points must agree in number. The
    // markers become children of the object that CiviliansWeightPoints names. Content has to be
    // written before this call, because it stages the scene.
    Ref<TrafficManager> Manager(std::string_view walksFile, std::string_view markers = "") {
        Stage();
        return Build(fmt::format(R"({{
            "TrafficManager": {{"SerializedMapForPedestrian": "{}", "SerializedMapForVehicle": "{}",
                                "CiviliansWeightPoints": "Markers"}},
            "/Markers": {{{}}}
        }})",
                                 walksFile, walksFile, markers),
                     "Traffic")
            .Get<TrafficManager>();
    }

    std::string walks;
};

TEST_F(TrafficManagerTest, PointsAreFiledUnderTheirSectors) {
    WriteContent({{"Walks.txt", walks}});
    const Ref<TrafficManager> traffic = Manager("Walks");
    // 120 m sides get two points each: 4 corners, 8 more, and the stray pair.
    EXPECT_EQ(traffic->SidewalkPoints().size(), 14u);
    EXPECT_EQ(traffic->RoadPoints().size(), 14u);
    const Ref<SectorManager> grid = SectorManager::Instance();
    // The square is symmetrical about the origin, so its 12 points fall evenly on four sectors,
    // three in each.
    EXPECT_EQ(traffic->SidewalkPointsOf(grid->GetSector({-50, 0, -50})).size(), 3u);
    EXPECT_EQ(traffic->SidewalkPointsOf(SectorManager::NoSector).size(), 2u) << "outside the grid, and no error";
    // The corner is about 11 m away, nearer than any other point.
    const RoadPoint* nearest = traffic->FindClosestPedestrianPoint({-55, 0, -70});
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->Point, Vec3(-60, 0, -60));
    // The nearest point, the corner at (60, 0, 60), is about 269 m away, so the search does not
    // fall back on the whole map.
    EXPECT_EQ(traffic->FindClosestPedestrianPoint({250, 0, 250}), nullptr);
}

TEST_F(TrafficManagerTest, AMissingOrDamagedMapCostsOnlyItsOwnPoints) {
    WriteContent({{"Cut.txt", walks.substr(0, walks.size() / 2)}});
    // Staged by hand, since Manager() would name a vehicle map too.
    Stage();
    const Ref<TrafficManager> traffic =
        Build(R"({"TrafficManager": {"SerializedMapForPedestrian": "Cut"}})", "Traffic").Get<TrafficManager>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Missing SerializedMapForVehicle",
                                                   testing::StartsWith("Road map 'Cut' is damaged")));
    // Points read before the cut are kept: more than four, but fewer than the full 14.
    EXPECT_GT(traffic->SidewalkPoints().size(), 4u);
    EXPECT_LT(traffic->SidewalkPoints().size(), 14u);
    EXPECT_TRUE(traffic->RoadPoints().empty());
}

TEST_F(TrafficManagerTest, SectorsNearAMarkerShareItsOwnCrowd) {
    WriteContent({{"Walks.txt", walks}, {"Plain.template.json", "{}"}, {"Other.template.json", "{}"}});
    const Ref<TrafficManager> traffic = Manager("Walks", R"(
        "/West": {"position": [-50, 0, -50],
                  "CivilianWeightObject": {"Distribution": {"Chances": [{"Prefab": "template:Plain", "Percent": 1}]}}},
        "/East": {"position": [450, 0, 50],
                  "CivilianWeightObject": {"Distribution": {"Chances": [{"Prefab": "template:Other", "Percent": 1}]}}}
    )");
    const std::vector<std::string> errors = TakeErrors();
    // The templates are empty, so each marker's prefab is reported, yet its list still serves as
    // the crowd of the sectors around it.
    EXPECT_THAT(errors, testing::ElementsAre("Weight object 'West' contains not suitable prefab = Plain",
                                             "Weight object 'East' contains not suitable prefab = Other"));
    const Ref<SectorManager> grid = SectorManager::Instance();
    const PrefabDistribution* near = traffic->PedestrianDistributionOf(grid->GetSector({50, 0, 50}));
    ASSERT_TRUE(near);
    const std::vector<Ref<CivilianWeightObject>> markers = FindAllInScene<CivilianWeightObject>();
    const auto west = std::ranges::find(markers, "West", [](const auto& marker) { return marker->Object().Name(); });
    ASSERT_NE(west, markers.end());
    // Compares addresses, as an equal copy would not show that the list is shared.
    EXPECT_EQ(near, &(*west)->Distribution) << "the west marker's neighbour shares its very list";
    // This sector lies right beside the east marker, so the null comes from the lack of sidewalk
    // points, not from a lack of markers.
    EXPECT_EQ(traffic->PedestrianDistributionOf(grid->GetSector({350, 0, 50})), nullptr) << "no sidewalk there";
}

TEST_F(TrafficManagerTest, FarFromEveryMarkerASectorBlendsTheThreeNearestByDistance) {
    WriteContent({{"Walks.txt", walks},
                  {"A.template.json", "{}"},
                  {"B.template.json", "{}"},
                  {"C.template.json", "{}"},
                  {"D.template.json", "{}"}});
    // In sectors from the sidewalk's south-west one: A and B 3 away, D 5.66 and C 7.07, beyond the third nearest.
    const auto marker = [](std::string_view name, Vec3 at) {
        // Doubled braces come out as single ones. The name serves for both the marker and its
        // template, so a share can be traced back to its marker.
        return fmt::format(R"("/{0}": {{"position": [{1}, 0, {2}], "CivilianWeightObject": {{"Distribution":
                              {{"Chances": [{{"Prefab": "template:{0}", "Percent": 1}}]}}}}}})",
                           name, at.x, at.z);
    };
    const Ref<TrafficManager> traffic =
        Manager("Walks", fmt::format("{}, {}, {}, {}", marker("A", {-50, 0, -350}), marker("B", {-350, 0, -50}),
                                     marker("C", {450, 0, 450}), marker("D", {-450, 0, -450})));
    TakeErrors();
    // The weights 0.3333, 0.3333 and 0.1768 add up to 0.8434, which gives 39.52, 39.52 and 20.96
    // percent. C is declared before D but left out, so distance decides, not the order of
    // declaration.
    const PrefabDistribution* blend =
        traffic->PedestrianDistributionOf(SectorManager::Instance()->GetSector({-50, 0, -50}));
    ASSERT_TRUE(blend);
    std::vector<std::pair<std::string, float>> shares;
    for (const auto& chance : blend->Chances) shares.emplace_back(chance.Prefab->Name(), chance.Percent);
    // 1/3 : 1/3 : 1/√32, as percentages with two decimals.
    EXPECT_THAT(shares, testing::ElementsAre(testing::Pair("A", 39.52f), testing::Pair("B", 39.52f),
                                             testing::Pair("D", 20.96f)));
}

}  // namespace
}  // namespace Game::Traffic
