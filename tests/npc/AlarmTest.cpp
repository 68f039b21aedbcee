#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/registry/EntityManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "support/GameTest.h"

namespace Game::Enemy {
namespace {

using Type = BaseNPC::NPCControllerType;

class AlarmTest : public GameTest {
protected:
    AlarmTest() {
        WriteContent({
            {"Stand.template.json", R"({"SimpleHumanoidController": {}})"},
            {"Flee.template.json", R"({"RunnerHumanoidController": {}})"},
            {"Wait.template.json", R"({"BaseControllerNPC": {}})"},
            {"Fight.template.json", R"({"SmartHumanoidController": {}})"},
            {"Passerby.template.json", R"({
              "BaseNPC": {
                "StatusNpc": ".", "SpecificNpcLinks": ".",
                "Controllers": [
                  {"ControllerType": "Simple", "Controller": "template:Stand"},
                  {"ControllerType": "Runner", "Controller": "template:Flee"},
                  {"ControllerType": "Waiting", "Controller": "template:Wait"},
                  {"ControllerType": "Smart", "Controller": "template:Fight"}
                ]
              },
              "BaseStatusNPC": {"Faction": "Civilian", "NpcShootVectorOffset": [0, 1.5, 0]},
              "SpecificNPCLinks": {"SmartActionType": "Neutral"}
            })"},
            {"Coward.template.json", R"({"extends": "Passerby", "SpecificNPCLinks": {"SmartActionType": "Coward"}})"},
            {"Officer.template.json", R"({"extends": "Passerby", "BaseStatusNPC": {"Faction": "Police"}})"},
            {"Thug.template.json", R"({"extends": "Passerby", "BaseStatusNPC": {"Faction": "Gang"},
                                       "SpecificNPCLinks": {"SmartActionType": "Agressive"}})"},
        });
        LoadScene("Arena");
        SceneObject::Create("Traffic").Add<Traffic::TrafficManager>();
        Play(0.2);
    }

    static Character::Player& Hero() { return *PlayerManager::Instance()->Player(); }

    /// Stands `ahead` metres in front of the hero and `aside` to his right.
    static BaseNPC& Take(std::string_view name, float ahead, float aside = 0) {
        const Vec3 at = Hero().Position() + Hero().Object().Forward() * ahead + Hero().Object().Right() * aside;
        return PoolManager::Instance()->GetFromPool(Ref(&Template::Load(name)), at)->Require<BaseNPC>();
    }

    static bool Alarm(BaseNPC& victim) {
        return EntityManager::Instance()->OverallAlarm(Hero(), victim.StatusNpc, victim.Position(), 20);
    }
};

TEST_F(AlarmTest, CowardsAndPoliceHearEveryAttackAndOthersOnlyThatOnAFriendInSight) {
    BaseNPC& victim = Take("Passerby", 4);
    BaseNPC& coward = Take("Coward", 5, 2);
    BaseNPC& officer = Take("Officer", 6, -2);
    BaseNPC& friendOfVictim = Take("Passerby", 8, 1);
    BaseNPC& thug = Take("Thug", 5, -1);
    BaseNPC& farAway = Take("Passerby", 30);
    BaseNPC& hidden = Take("Passerby", 10, 6);
    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Size": [1, 4, 1]}})")
        .SetPosition(Hero().Position() + Hero().Object().Forward() * 9.f + Hero().Object().Right() * 5.4f);
    Frames();

    ASSERT_TRUE(Alarm(victim));
    EXPECT_NE(coward.CurrentControllerType(), Type::Simple) << "a coward runs or panics";
    EXPECT_EQ(officer.LastDesturber, Ref<HitEntity>(Hero()));
    EXPECT_EQ(officer.CurrentControllerType(), Type::Waiting);
    EXPECT_EQ(friendOfVictim.LastDesturber, Ref<HitEntity>(Hero()));
    for (const BaseNPC* untold : {&victim, &thug, &farAway, &hidden}) {
        EXPECT_FALSE(untold->LastDesturber) << untold->Object().Name();
        EXPECT_EQ(untold->CurrentControllerType(), Type::Simple) << untold->Object().Name();
    }

    friendOfVictim.LastDesturber = nullptr;
    Play(1.9);
    EXPECT_FALSE(Alarm(victim)) << "one alarm every 2 s from one disturber";
    EXPECT_FALSE(friendOfVictim.LastDesturber);
    Play(0.2);
    EXPECT_TRUE(Alarm(victim));
    EXPECT_EQ(friendOfVictim.LastDesturber, Ref<HitEntity>(Hero()));
}

TEST_F(AlarmTest, ClearingAnAreaSendsThePeopleInItBackToTheirPool) {
    BaseNPC& near = Take("Passerby", 4);
    BaseNPC& far = Take("Passerby", 40);
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(Hero().Position(), 20);
    EXPECT_FALSE(near.Object().IsActive());
    EXPECT_TRUE(far.Object().IsActive());
    EXPECT_TRUE(Hero().Object().IsActive()) << "only people go";
}

}  // namespace
}  // namespace Game::Enemy
