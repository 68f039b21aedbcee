/*
 * Checks how a person swaps its controllers and how it answers an alarm. The fixture writes a
 * small set of templates, builds the stage and spawns the traffic manager, which hands out the
 * limited slots for fighting. People come from the pool and go back to it, so several checks
 * depend on a returned body being lent again in a fresh state. An alarm acts at once, while a slot
 * is granted in a later frame.
 */
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "support/CityStageTest.h"

namespace Game::Enemy {
namespace {

using Type = BaseNPC::NPCControllerType;

class BaseNPCTest : public CityStageTest {
protected:
    // Walker is a coward of the civilians, and Thug changes only its faction and temper. Several
    // controller types share one template: Simple and Pedestrian both use Stand, Waiting and
    // VehicleInteractions both use Wait. A check that has to tell such a pair apart must therefore
    // compare the controller type and not the component.
    BaseNPCTest() {
        WriteContent({
            {"Stand.template.json", R"({"SimpleHumanoidController": {}})"},
            {"Flee.template.json", R"({"RunnerHumanoidController": {}})"},
            {"Wait.template.json", R"({"BaseControllerNPC": {}})"},
            {"Fight.template.json", R"({"SmartHumanoidController": {}})"},
            {"Kit.template.json", R"({"WeaponForSmartHumanoidNPC": {}})"},
            {"Walker.template.json", R"({
              "BaseNPC": {
                "StatusNpc": ".", "SpecificNpcLinks": ".", "QuietControllerType": "Simple",
                "Controllers": [
                  {"ControllerType": "Simple", "Controller": "template:Stand"},
                  {"ControllerType": "Runner", "Controller": "template:Flee"},
                  {"ControllerType": "Waiting", "Controller": "template:Wait"},
                  {"ControllerType": "Smart", "Controller": "template:Fight"},
                  {"ControllerType": "Pedestrian", "Controller": "template:Stand"},
                  {"ControllerType": "VehicleInteractions", "Controller": "template:Wait"}
                ]
              },
              "BaseStatusNPC": {"Faction": "Civilian"},
              "SpecificNPCLinks": {"SmartActionType": "Coward", "UsingWeapons": "template:Kit"}
            })"},
            {"Thug.template.json", R"({"extends": "Walker", "BaseStatusNPC": {"Faction": "Gang"},
                                       "SpecificNPCLinks": {"SmartActionType": "Agressive"}})"},
            {"Attacker.template.json", R"({"HitEntity": {"Faction": "Player"}})"},
        });
        BuildStage();
        Spawn("Traffic");
        Frames();
    }

    // The body may be one that was used before, so whatever a test leaves on it must be undone by
    // the return to the pool.
    static BaseNPC& Take(std::string_view name) {
        return PoolManager::Instance()->GetFromPool(Ref(&Template::Load(name)))->Require<BaseNPC>();
    }
    static Traffic::TrafficManager& Traffic() { return *Traffic::TrafficManager::Instance(); }
};

TEST_F(BaseNPCTest, OneControllerAtATimeAndNoneInThePool) {
    BaseNPC& npc = Take("Walker");
    // This reference is kept across the later changes, to see that the same controller stays while
    // nothing changes and is shut down once it is replaced.
    const Ref<BaseControllerNPC> quiet = npc.CurrentController();
    ASSERT_TRUE(quiet && quiet->IsInited());
    EXPECT_EQ(npc.CurrentControllerType(), Type::Simple);
    EXPECT_TRUE(quiet->Object().IsUnder(npc.Object()));

    EXPECT_EQ(npc.ChangeController(Type::Simple), quiet) << "the live type is not started again";
    npc.BlockChangeController = true;
    // While the block is set, a change is refused and the call hands back the controller that is
    // still live.
    EXPECT_EQ(npc.ChangeController(Type::Waiting), quiet);
    npc.BlockChangeController = false;

    EXPECT_TRUE(npc.ChangeController(Type::Runner)->Get<RunnerHumanoidController>());
    EXPECT_FALSE(quiet->IsInited()) << "the old one went back";

    npc.ChangeController(Type::Smart);
    PoolManager::Instance()->ReturnToPool(npc);
    EXPECT_EQ(npc.CurrentControllerType(), Type::None);
    // The pool lends the very same body, so the next check is about its second life and not about
    // a fresh copy.
    EXPECT_EQ(&Take("Walker"), &npc);
    EXPECT_EQ(npc.CurrentControllerType(), Type::Simple) << "a fighter comes back quiet";
}

TEST_F(BaseNPCTest, CowardsRunOrPanicAndTheBoldQueueToFight) {
    HitEntity& attacker = PoolManager::Instance()->GetFromPool(Ref(&Template::Load("Attacker")))->Require<HitEntity>();
    int ran = 0;
    constexpr int Alarms = 700;
    for (int i = 0; i < Alarms; ++i) {
        BaseNPC& coward = Take("Walker");
        coward.OnAlarm(attacker);
        if (const Ref<RunnerHumanoidController> runner = coward.CurrentController()->Get<RunnerHumanoidController>()) {
            EXPECT_EQ(runner->Disturber, Ref(&attacker));
            ++ran;
        } else {
            EXPECT_EQ(coward.CurrentControllerType(), Type::Waiting);
        }
        // A coward acts on the alarm but does not remember who caused it, unlike the thugs below.
        EXPECT_FALSE(coward.LastDesturber);
        PoolManager::Instance()->ReturnToPool(coward);
    }
    // Five in seven should run, so 500 of 700 are expected. The spread of such a count is about
    // 12, which makes a margin of 40 wide enough that chance rarely fails the test.
    EXPECT_NEAR(ran, Alarms * 5 / 7, 40);

    // With a single slot the order of the two alarms decides who fights: the first thug gets it
    // and the second stays in the queue.
    Traffic().MaxCountSmartControllers = 1;
    BaseNPC& first = Take("Thug");
    BaseNPC& second = Take("Thug");
    first.OnAlarm(attacker);
    second.OnAlarm(attacker);
    EXPECT_EQ(first.LastDesturber, Ref(&attacker));
    EXPECT_EQ(first.CurrentControllerType(), Type::Waiting);
    Frames();
    EXPECT_EQ(first.CurrentControllerType(), Type::Smart);
    EXPECT_EQ(second.CurrentControllerType(), Type::Waiting) << "one slot only";
    EXPECT_TRUE(first.CurrentController()->Get<SmartHumanoidController>()->IsInited());

    first.OnAlarm(attacker);  // a fighter only takes note
    // Going back to the pool must free the slot, or the second thug would wait forever.
    PoolManager::Instance()->ReturnToPool(first);
    Frames();
    EXPECT_EQ(second.CurrentControllerType(), Type::Smart) << "the slot came free";

    BaseNPC& friendOfGang = Take("Thug");
    BaseNPC& gangster = Take("Thug");
    // Both belong to the gang, so the alarm is ignored and the quiet controller stays.
    gangster.OnAlarm(friendOfGang.StatusNpc);
    EXPECT_EQ(gangster.CurrentControllerType(), Type::Simple) << "friends do not alarm";
}

}  // namespace
}  // namespace Game::Enemy
