#include "city/traffic/TrafficManager.h"

#include "city/traffic/density/PrefabDistribution.h"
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
    EXPECT_EQ(traffic->SidewalkPointsOf(grid->GetSector({-50, 0, -50})).size(), 3u);
    EXPECT_EQ(traffic->SidewalkPointsOf(SectorManager::NoSector).size(), 2u) << "outside the grid, and no error";
    const RoadPoint* nearest = traffic->FindClosestPedestrianPoint({-55, 0, -70});
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->Point, Vec3(-60, 0, -60));
    EXPECT_EQ(traffic->FindClosestPedestrianPoint({250, 0, 250}), nullptr);
}

TEST_F(TrafficManagerTest, AMissingOrDamagedMapCostsOnlyItsOwnPoints) {
    WriteContent({{"Cut.txt", walks.substr(0, walks.size() / 2)}});
    Stage();
    const Ref<TrafficManager> traffic =
        Build(R"({"TrafficManager": {"SerializedMapForPedestrian": "Cut"}})", "Traffic").Get<TrafficManager>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Missing SerializedMapForVehicle",
                                                   testing::StartsWith("Road map 'Cut' is damaged")));
    EXPECT_GT(traffic->SidewalkPoints().size(), 4u);
    EXPECT_LT(traffic->SidewalkPoints().size(), 14u);
    EXPECT_TRUE(traffic->RoadPoints().empty());
}

TEST_F(TrafficManagerTest, SectorsNearAMarkerTakeItsCrowdAndOthersMixTheNearest) {
    WriteContent({{"Walks.txt", walks}, {"Plain.template.json", "{}"}, {"Other.template.json", "{}"}});
    const Ref<TrafficManager> traffic = Manager("Walks", R"(
        "/West": {"position": [-50, 0, -50],
                  "CivilianWeightObject": {"Distribution": {"Chances": [{"Prefab": "template:Plain", "Percent": 1}]}}},
        "/East": {"position": [450, 0, 50],
                  "CivilianWeightObject": {"Distribution": {"Chances": [{"Prefab": "template:Other", "Percent": 1}]}}}
    )");
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::ElementsAre("Weight object 'West' contains not suitable prefab = Plain",
                                             "Weight object 'East' contains not suitable prefab = Other"));
    const Ref<SectorManager> grid = SectorManager::Instance();
    const PrefabDistribution* near = traffic->PedestrianDistributionOf(grid->GetSector({50, 0, 50}));
    ASSERT_TRUE(near);
    ASSERT_EQ(near->Chances.size(), 1u) << "the west marker's neighbour";
    EXPECT_EQ(near->Chances[0].Prefab->Name(), "Plain");
    EXPECT_EQ(traffic->PedestrianDistributionOf(grid->GetSector({350, 0, 50})), nullptr) << "no sidewalk there";
}

}  // namespace
}  // namespace Game::Traffic
