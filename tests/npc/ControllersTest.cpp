#include "city/traffic/TrafficManager.h"
#include "npc/PeopleTest.h"
#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/controllers/VehicleInteractionsControllerNPC.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "npc/root/SpecificNPCLinks.h"
#include "vehicles/VehicleType.h"
#include "weapons/Weapon.h"

namespace Game::Enemy {
namespace {

using Type = BaseNPC::NPCControllerType;

class ControllersTest : public PeopleTest {
protected:
    ControllersTest() {
        WriteContent({
            {"PistolAndKnife.template.json",
             R"({"WeaponForSmartHumanoidNPC": {"RightHandWeaponPlaceholder": "Hand"},
                 "/Hand": {"/Pistol": {"extends": "Pistol"}, "/Knife": {"extends": "Knife"}}})"},
            {"KnifeOnly.template.json",
             R"({"WeaponForSmartHumanoidNPC": {"RightHandWeaponPlaceholder": "Hand"}, "/Hand": {"/Knife": {"extends": "Knife"}}})"},
            {"Armed.template.json",
             R"({"extends": "NPC", "SpecificNPCLinks": {"UsingWeapons": "template:PistolAndKnife", "SmartActionType": "Neutral"}})"},
            {"Knifer.template.json",
             R"({"extends": "NPC", "SpecificNPCLinks": {"UsingWeapons": "template:KnifeOnly", "SmartActionType": "Neutral"}})"},
        });
        LoadScene("PeopleYard");
        Play(0.2);
    }

    template <class T>
    static T& Controller(BaseNPC& npc) {
        return *npc.CurrentController()->Get<T>();
    }
};

TEST_F(ControllersTest, AStandingPersonWalksOnlyBeyondItsStoppingDistanceAndKeepsItsHeading) {
    BaseNPC& npc = Take({5, 0, 0}, 90);
    Play(0.5);
    auto& simple = Controller<SimpleHumanoidController>(npc);
    EXPECT_NEAR(npc.Object().Forward().x, 1, 0.001f) << "one that stands on its point turns nowhere";
    simple.SetMovePoint(npc.Position() + Vec3{0, 0, 1});
    Frames(2);
    EXPECT_FALSE(simple.IsMoving()) << "exactly 1 m away it stands";
    EXPECT_FALSE(npc.NPCAnimator->GetBool("Walk"));
    simple.SetMovePoint(npc.Position() + Vec3{0, 0, 4});
    Play(1);
    EXPECT_TRUE(npc.NPCAnimator->GetBool("Walk"));
    EXPECT_GT(npc.Object().Forward().z, 0.9f) << "it has turned to the point";
}

TEST_F(ControllersTest, AHitCowardMostlyFleesFromItsAttackerAndTheBoldStandAimingInTheQueue) {
    SceneObject& attacker = Build(R"({"HitEntity": {"Faction": "Gang"}})", "Attacker");
    int fled = 0;
    constexpr int Hits = 140;
    for (int i = 0; i < Hits; ++i) {
        BaseNPC& coward = Take({5, 0, 0});
        Status(coward).OnHit({.Owner = attacker.Require<HitEntity>(), .Damage = 1});
        if (coward.CurrentControllerType() == Type::Runner) {
            EXPECT_EQ(Controller<RunnerHumanoidController>(coward).Disturber, Ref(&attacker.Require<HitEntity>()));
            ++fled;
        } else {
            EXPECT_EQ(coward.CurrentControllerType(), Type::Waiting);
        }
        PoolManager::Instance()->ReturnToPool(coward);
    }
    EXPECT_NEAR(fled, Hits * 5 / 7, 18);

    Traffic::TrafficManager::Instance()->MaxCountSmartControllers = 0;
    BaseNPC& bold = Take({5, 0, 0}, 0, "Armed");
    Status(bold).OnHit({.Owner = attacker.Require<HitEntity>(), .Damage = 1});
    ASSERT_EQ(bold.CurrentControllerType(), Type::Waiting);
    EXPECT_EQ(Controller<WaitingHumanoidController>(bold).CurrentWaitingType(), WaitingType::FakeAiming);
    EXPECT_EQ(bold.LastDesturber, Ref(&attacker.Require<HitEntity>()));
}

TEST_F(ControllersTest, ARunnerSwervesToTheFreeSideForFiveSecondsAfterItWasLastBlocked) {
    BaseNPC& npc = Take({5, 0, 0});
    Play(0.2);
    Hero().Object().SetPosition({5, 0, -30});
    auto& runner = *npc.ChangeController(Type::Runner)->Get<RunnerHumanoidController>();
    // It starts facing straight away from the hero, along z; its left is toward -x.
    const auto sideways = [&] { return (runner.MovePoint - runner.Position()).x; };
    Frames();
    EXPECT_NEAR(sideways(), 0, 0.01f) << "straight away from the hero";
    runner.UpdateSensorInfo(BaseControllerNPC::HumanoidSensorType::Front);
    runner.UpdateSensorInfo(BaseControllerNPC::HumanoidSensorType::Right);
    Frames();
    const float swerve = sideways();
    EXPECT_LT(swerve, -0.5f) << "to its left";
    Play(4.8);
    EXPECT_TRUE(npc.NPCAnimator->GetBool("Walk"));
    EXPECT_NEAR(sideways(), swerve, 0.05f) << "the swerve is kept";
    Play(0.4);
    const Vec3 away = Normalized(Flat(runner.Position() - Hero().Position()));
    EXPECT_NEAR(Dot(Normalized(Flat(runner.MovePoint - runner.Position())), away), 1, 0.001f) << "and then over";
}

TEST_F(ControllersTest, AWaitingPersonAimsTheGunOfItsKitAndPanicsWithoutOne) {
    BaseNPC& armed = Take({5, 0, 0}, 0, "Armed");
    Play(0.2);
    auto& waiting = *armed.ChangeController(Type::Waiting)->Get<WaitingHumanoidController>();
    waiting.ChangeWaitState(WaitingType::FakeAiming);
    ASSERT_TRUE(waiting.ShownWeapon());
    EXPECT_EQ(waiting.ShownWeapon()->Archetype, WeaponArchetype::Ranged);
    EXPECT_EQ(armed.NPCAnimator->GetInt("RangedWeaponType"), 0) << "a pistol";
    EXPECT_EQ(armed.NPCAnimator->GetInt("WaitType"), int(WaitingType::FakeAiming));
    EXPECT_TRUE(waiting.ShownWeapon()->Object().IsUnder(*armed.SpecificNpcLinks->RightHand));
    const Ref<WeaponForSmartHumanoidNPC> kit = waiting.Object().GetInChildren<WeaponForSmartHumanoidNPC>();
    armed.ChangeController(Type::Simple);
    EXPECT_TRUE(kit->RightHandWeaponPlaceholder->IsUnder(kit->Object())) << "the kit went back whole";
    EXPECT_EQ(armed.NPCAnimator->GetInt("WaitType"), int(WaitingType::Normal));

    BaseNPC& knifer = Take({8, 0, 0}, 0, "Knifer");
    Play(0.2);
    auto& panicky = *knifer.ChangeController(Type::Waiting)->Get<WaitingHumanoidController>();
    panicky.ChangeWaitState(WaitingType::FakeAiming);
    EXPECT_EQ(panicky.CurrentWaitingType(), WaitingType::Funky);
    EXPECT_FALSE(panicky.HaveRangedWeapon());
}

TEST_F(ControllersTest, ADriverWhoDiedAtTheWheelDiesAtTheEndOfHisExitAndTheLivingFlee) {
    for (const bool dead : {true, false}) {
        BaseNPC& npc = Take({5, 0, 0});
        Play(0.2);
        auto& exit = *npc.ChangeController(Type::VehicleInteractions)->Get<VehicleInteractionsControllerNPC>();
        exit.StartInCar(Vehicle::VehicleType::Car, /*force=*/false, dead);
        EXPECT_TRUE(npc.BlockChangeController);
        EXPECT_EQ(npc.ChangeController(Type::Runner).Get(), &exit) << "nothing cuts the exit short";
        exit.OnFinishExitAnimation();
        EXPECT_EQ(Status(npc).Dead, dead);
        EXPECT_EQ(npc.CurrentControllerType(), dead ? Type::None : Type::Runner) << "a coward runs";
    }
}

TEST_F(ControllersTest, ATemplateWithoutARowOrAKitIsRefusedByName) {
    WriteContent({
        {"Rowless.template.json",
         R"({"extends": "NPC", "HumanoidNPC": {"Controllers": [{"ControllerType": "Simple", "Controller": "template:SimpleController"}]}})"},
        {"Kitless.template.json", R"({"extends": "NPC", "SpecificNPCLinks": {"UsingWeapons": null}})"},
    });
    EXPECT_THAT([] { Template::Load("Rowless"); }, Raises("Rowless"));
    EXPECT_THAT([] { Template::Load("Rowless"); }, Raises("no controller for Smart"));
    EXPECT_THAT([] { Template::Load("Kitless"); }, Raises("no weapon kit"));
}

}  // namespace
}  // namespace Game::Enemy
