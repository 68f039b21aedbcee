/*
 * Runs the pedestrian side of TrafficManager on a stage made by the test: a square sidewalk,
 * templates written as content files, and a crowd given as JSON. Stage writes the content first,
 * since the manager names the map and the crowd names its templates. The tests then run frames and
 * look at the scene through Spawned, so they judge by the bodies present and not by the manager's
 * own count. Bodies leave through PoolManager, which is how places become free.
 */
#include "city/traffic/TrafficManager.h"

#include "city/traffic/roads/RoadMapPreprocessor.h"
#include "city/traffic/roads/RoadPoint.h"
#include "foundation/pool/PoolManager.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "npc/root/BaseNPC.h"
#include "support/CityStageTest.h"

namespace Game::Traffic {
namespace {

using Enemy::BaseNPC;
using Type = BaseNPC::NPCControllerType;

/// A sidewalk round the sectors near the camera, every point of it more than 100 m away, and a crowd for it.
class PedestrianSpawnTest : public CityStageTest {
protected:
    void Stage(std::string_view crowd) {
        std::vector<Node> nodes(4);
        // The square is centred on the camera at (50, 50): its sides pass 130 m away and its
        // corners lie about 184 m off.
        const Vec3 corners[] = {{-80, 0, -80}, {180, 0, -80}, {180, 0, 180}, {-80, 0, 180}};
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i].Position = corners[i], nodes[i].LineCount = 3;
        // Each node links to the next, and the remainder closes the ring from the last to the
        // first. The pointers hold because the vector has its full size from the start.
        for (size_t i = 0; i < 4; ++i) nodes[i].NodeLinks.push_back({&nodes[(i + 1) % 4], 0.5f});
        std::vector<Node*> list;
        for (Node& node : nodes) list.push_back(&node);
        RoadMapPreprocessor::CureNodes(list);
        const std::string walks = RoadMapPreprocessor().PrebuildRoadPoints(&list);
        WriteContent({
            {"Walks.txt", walks},
            {"Stand.template.json", R"({"SimpleHumanoidController": {}})"},
            {"Wait.template.json", R"({"BaseControllerNPC": {}})"},
            {"Walk.template.json", R"({"PedestrianHumanoidController": {}})"},
            {"Fight.template.json", R"({"SmartHumanoidController": {}})"},
            {"Walker.template.json", R"({
              "BaseNPC": {
                "StatusNpc": ".", "SpecificNpcLinks": ".", "QuietControllerType": "Simple",
                "Controllers": [
                  {"ControllerType": "Simple", "Controller": "template:Stand"},
                  {"ControllerType": "Pedestrian", "Controller": "template:Walk"},
                  {"ControllerType": "Waiting", "Controller": "template:Wait"},
                  {"ControllerType": "Smart", "Controller": "template:Fight"},
                  {"ControllerType": "Runner", "Controller": "template:Stand"},
                  {"ControllerType": "VehicleInteractions", "Controller": "template:Wait"}
                ]
              },
              "BaseStatusNPC": {"Faction": "Civilian"},
              "SpecificNPCLinks": {"SmartActionType": "Coward", "UsingWeapons": "template:CivilianKit"}
            })"},
            {"Thug.template.json", R"({"extends": "Walker", "BaseStatusNPC": {"Faction": "Transformer"}})"},
            {"Statue.template.json", "{}"},
        });
        BuildStage({50, 2, 50}, R"({"SectorManager": {"SectorSize": 100, "SectorLineCount": 10}})");
        // Doubled braces come out of fmt as single ones; the one plain pair takes the crowd's
        // JSON.
        traffic = Build(fmt::format(R"({{
            "TrafficManager": {{"SerializedMapForPedestrian": "Walks", "SerializedMapForVehicle": "Walks",
                                "CiviliansWeightPoints": "Crowd", "MaxCountPedestrians": 3}},
            "/Crowd": {{"/Marker": {{"position": [50, 0, 50], "CivilianWeightObject": {{"Distribution": {}}}}}}}
        }})",
                                    crowd),
                        "Traffic")
                      .Get<TrafficManager>();
    }

    // An NPC whose controller type is None is left out, so a body without a running behaviour does
    // not count.
    std::vector<Ref<BaseNPC>> Spawned() const {
        std::vector<Ref<BaseNPC>> all;
        for (const Ref<BaseNPC>& npc : FindAllInScene<BaseNPC>()) {
            if (npc->CurrentControllerType() != Type::None) all.push_back(npc);
        }
        return all;
    }

    Ref<TrafficManager> traffic;
};

TEST_F(PedestrianSpawnTest, OneComesEachHalfSecondUpToTheLimitAndAReturnMakesRoom) {
    Stage(R"({"Chances": [{"Prefab": "template:Walker", "Percent": 1}]})");
    // The quality settings hand over their number when the manager starts; the scene's own is the test's.
    traffic->MaxCountPedestrians = 3;
    // Twenty frames are too few for a second walker, while the 300 that follow leave time for more
    // than three, so exactly three shows the limit at work.
    Frames(20);
    EXPECT_LE(Spawned().size(), 1u);
    Frames(5 * 60);
    std::vector<Ref<BaseNPC>> walkers = Spawned();
    ASSERT_EQ(walkers.size(), 3u);
    for (const Ref<BaseNPC>& npc : walkers) {
        EXPECT_GT(Distance(npc->Position(), Vec3(50, 2, 50)), 100);
        EXPECT_EQ(npc->CurrentControllerType(), Type::Pedestrian);
        // The template's own quiet type is Simple, so this value has to come from the spawn.
        // CalmDownTraffic relies on it further down.
        EXPECT_EQ(npc->QuietControllerType, Type::Pedestrian);
    }
    PoolManager::Instance()->ReturnToPool(walkers[0]);
    Frames(2);
    EXPECT_EQ(Spawned().size(), 2u);
    Frames(60);
    EXPECT_EQ(Spawned().size(), 3u) << "the returned one freed its place";

    // Calming down sends everyone back to the quiet behaviour of their spawn.
    for (const Ref<BaseNPC>& npc : Spawned()) npc->ChangeController(Type::Simple);
    traffic->CalmDownTraffic();
    for (const Ref<BaseNPC>& npc : Spawned()) EXPECT_EQ(npc->CurrentControllerType(), Type::Pedestrian);

    // Lowered before the bodies go back, since otherwise their places would be filled again within
    // the 60 frames.
    traffic->ChangeTrafficDensity(0.9f);
    for (const Ref<BaseNPC>& npc : Spawned()) PoolManager::Instance()->ReturnToPool(npc);
    Frames(60);
    EXPECT_TRUE(Spawned().empty()) << "a density below one is nobody";
}

TEST_F(PedestrianSpawnTest, EachWalksTheLaneAtWhoseStartItCame) {
    Stage(R"({"Chances": [{"Prefab": "template:Walker", "Percent": 1}]})");
    // Going one frame at a time catches each walker close to the lane start where it appeared,
    // before it can come nearer to another one.
    for (int walkers = 0; walkers < 3;) {
        Frames(1);
        const std::vector<Ref<BaseNPC>> spawned = Spawned();
        if (std::ssize(spawned) == walkers) continue;
        walkers = static_cast<int>(spawned.size());
        // This takes the newest to be listed last. Nobody is returned to the pool here, so the
        // list only grows.
        const Ref<BaseNPC>& npc = spawned.back();
        // The lane whose start is nearest: lanes lie 0.3 m apart, and a walker goes far less in a frame.
        float nearest = Infinity;
        Vec3 laneEnd;
        for (const RoadPoint* point : traffic->SidewalkPoints()) {
            for (const RoadLink* link : point->RoadLinks) {
                for (int line = 1; line <= point->LineCount; ++line) {
                    Vec3 start, end;
                    traffic->CalcTargetSidewalkPoint(point, link->Link, line, start, end);
                    // Height is left out, as only the place on the ground tells the lanes apart.
                    if (Distance(Flat(start - npc->Position()), Zero) < nearest)
                        nearest = Distance(Flat(start - npc->Position()), Zero), laneEnd = end;
                }
            }
        }
        const Ref<Enemy::BaseControllerNPC> controller = npc->CurrentController();
        const auto walker = controller ? controller->Get<Enemy::PedestrianHumanoidController>() : nullptr;
        ASSERT_TRUE(walker);
        EXPECT_THAT(walker->MovePoint, IsNear(laneEnd, 1e-3f));
    }
}

TEST_F(PedestrianSpawnTest, ThoseHostileToThePlayerComeAimingAndQueueToFight) {
    Stage(R"({"Chances": [{"Prefab": "template:Thug", "Percent": 1}]})");
    Frames(60);
    const std::vector<Ref<BaseNPC>> thugs = Spawned();
    ASSERT_FALSE(thugs.empty());
    const Type type = thugs[0]->CurrentControllerType();
    // Either is right: the thug may still be waiting in the queue or already have its turn to
    // fight.
    EXPECT_TRUE(type == Type::Waiting || type == Type::Smart) << static_cast<int>(type);
    // A quiet type of Pedestrian would send it off walking at the next CalmDownTraffic.
    EXPECT_NE(thugs[0]->QuietControllerType, Type::Pedestrian);
}

TEST_F(PedestrianSpawnTest, ATemplateWithoutAPersonIsReportedAndNeverSpawned) {
    Stage(R"({"Chances": [{"Prefab": "template:Statue", "Percent": 1}]})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Weight object 'Marker' contains not suitable prefab = Statue"));
    Frames(120);
    EXPECT_TRUE(Spawned().empty());
    // Still empty after 120 frames, so the report comes once, when the stage is built, and is not
    // repeated at each attempt to spawn.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game::Traffic
