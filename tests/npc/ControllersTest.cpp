/*
 * Checks the controllers that move and pose a person outside a fight: standing, walking the
 * pavement, running away, waiting and leaving a car. Each test takes a person from the pool,
 * switches it to the controller in question where needed, and then plays the scene for a set time.
 * Results are read from the animator's flags, the controller's move point or the person's
 * position. Most durations are chosen to fall just before and just after a time limit, so a
 * changed limit in a controller calls for changed numbers here.
 */
#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadPoint.h"
#include "npc/PeopleTest.h"
#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "npc/controllers/DummyNPCSensor.h"
#include "npc/controllers/PedestrianHumanoidController.h"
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
    // Both armed templates are Neutral, so a hit sends them to the queue for a fight, whereas the
    // plain NPC flees or panics. They differ in their kit: one holds a pistol and a knife, the
    // other a knife alone.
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
        // The base class has loaded this scene already. It is loaded again here, after the
        // templates have been written.
        LoadScene("PeopleYard");
        Play(0.2);
    }

    // The result of Get is dereferenced unchecked, so T must be the kind of controller that is
    // live at the moment.
    template <class T>
    static T& Controller(BaseNPC& npc) {
        return *npc.CurrentController()->Get<T>();
    }
};

TEST_F(ControllersTest, APersonWalksBeyondItsStoppingDistanceUnlessSomethingIsInItsWay) {
    // A yaw of 90 degrees makes it face along +x, so the later turn toward a point along +z can be
    // seen in its facing.
    BaseNPC& npc = Take({5, 0, 0}, 90);
    Play(0.5);
    auto& simple = Controller<SimpleHumanoidController>(npc);
    EXPECT_NEAR(npc.Object().Forward().x, 1, 0.001f) << "one that stands on its point turns nowhere";
    // The distance is exactly the limit, which still counts as having arrived. The next point, 4 m
    // away, is clearly beyond it.
    simple.SetMovePoint(npc.Position() + Vec3{0, 0, 1});
    Frames(2);
    EXPECT_FALSE(simple.IsMoving()) << "exactly 1 m away it stands";
    EXPECT_FALSE(npc.NPCAnimator->GetBool("Walk"));
    simple.SetMovePoint(npc.Position() + Vec3{0, 0, 4});
    Play(1);
    EXPECT_TRUE(npc.NPCAnimator->GetBool("Walk"));
    EXPECT_GT(npc.Object().Forward().z, 0.9f) << "it has turned to the point";

    // Something in its way stops it, and it goes on a second after that is gone; the ground never stops it.
    SceneObject& crate = Build(R"({"layer": "SmallDynamic", "BoxCollider": {"Size": [1, 1, 0.4]}})", "Crate");
    // The person now faces along z, so the crate stands right before it. Its near side is 0.6 m
    // away (0.8 less half of 0.4), and its lower edge touches the ground.
    crate.SetPosition(npc.Position() + Vec3{0, 0.5f, 0.8f});
    Play(0.3);
    EXPECT_FALSE(npc.NPCAnimator->GetBool("Walk"));
    crate.Destroy();
    // 0.8 s after the crate is gone the person must still stand. After 0.4 s more, 1.2 s in all,
    // the second is over and it walks.
    Play(0.8);
    EXPECT_FALSE(npc.NPCAnimator->GetBool("Walk"));
    Play(0.4);
    EXPECT_TRUE(npc.NPCAnimator->GetBool("Walk"));
}

TEST_F(ControllersTest, APedestrianStoppedForMoreThanFourSecondsTurnsBackAndOneStoppedForLessGoesOn) {
    // It stands while the crate is there, and for the second that its sensor holds on.
    struct Case {
        float stopped;  // s
        bool turnsBack;
    };
    for (const auto [stopped, turnsBack] : {Case{4.5f, true}, Case{3.5f, false}}) {
        // A road of two points linked both ways, 30 m long, lets the walker turn back. The person
        // starts 2 m from the first point and is sent to the second.
        Traffic::RoadPoint from{.Point = {10, 0, 0}}, to{.Point = {10, 0, 30}};
        Traffic::RoadLink there{.Link = &to}, back{.Link = &from};
        from.RoadLinks = {&there};
        to.RoadLinks = {&back};
        BaseNPC& npc = Take({10, 0, 2});
        auto& walker = *npc.ChangeController(Type::Pedestrian)->Get<PedestrianHumanoidController>();
        walker.InitPedestrianPath(&from, &to, 1);
        Play(1);
        ASSERT_TRUE(walker.IsMoving());
        // A move point beyond 25 shows that it heads for the far end at z = 30. Later, one below 5
        // shows that it heads back to the start at z = 0.
        ASSERT_GT(walker.MovePoint.z, 25);

        SceneObject& crate = Build(R"({"layer": "SmallDynamic", "BoxCollider": {"Size": [1.5, 1, 0.4]}})", "Crate");
        crate.SetPosition(npc.Position() + npc.Object().Forward() * 0.9f + Vec3{0, 0.5f, 0});
        // The crate is taken away one hold time early, because the sensor keeps the walker
        // standing for that long afterwards. For a stop of 4.5 s it stands there for 3.5 s.
        Play(stopped - DummyNPCSensor::HoldTime);
        crate.Destroy();
        // The extra 0.6 s let it set off again, so that both cases can be checked while it is
        // walking.
        Play(DummyNPCSensor::HoldTime + 0.6f);
        EXPECT_EQ(walker.MovePoint.z < 5, turnsBack) << stopped << " s";
        EXPECT_TRUE(walker.IsMoving()) << stopped << " s";
        // The walker was given the addresses of road points that live only for this round of the
        // loop, so it goes back before they are gone.
        PoolManager::Instance()->ReturnToPool(npc);
    }
}

TEST_F(ControllersTest, AHitCowardMostlyFleesFromItsAttackerAndTheBoldStandAimingInTheQueue) {
    SceneObject& attacker = Build(R"({"HitEntity": {"Faction": "Gang"}})", "Attacker");
    int fled = 0;
    constexpr int Hits = 140;
    for (int i = 0; i < Hits; ++i) {
        BaseNPC& coward = Take({5, 0, 0});
        // The hit does a single point of damage, so it is the attack and not the loss of health
        // that drives the choice.
        Status(coward).OnHit({.Owner = attacker.Require<HitEntity>(), .Damage = 1});
        if (coward.CurrentControllerType() == Type::Runner) {
            EXPECT_EQ(Controller<RunnerHumanoidController>(coward).Disturber, Ref(&attacker.Require<HitEntity>()));
            ++fled;
        } else {
            EXPECT_EQ(coward.CurrentControllerType(), Type::Waiting);
        }
        PoolManager::Instance()->ReturnToPool(coward);
    }
    // 100 of 140 are expected to flee. The spread is a little over 5, so the margin of 18 leaves
    // chance little room to fail the test.
    EXPECT_NEAR(fled, Hits * 5 / 7, 18);

    // With no slots at all the bold one can't be promoted to a fighter, and its pose in the queue
    // can be examined.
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
    // Front and right are reported as blocked by hand, which leaves the left side free. They are
    // reported once, so the five seconds count from here.
    runner.UpdateSensorInfo(BaseControllerNPC::HumanoidSensorType::Front);
    runner.UpdateSensorInfo(BaseControllerNPC::HumanoidSensorType::Right);
    Frames();
    const float swerve = sideways();
    EXPECT_LT(swerve, -0.5f) << "to its left";
    Play(4.8);
    EXPECT_TRUE(npc.NPCAnimator->GetBool("Walk"));
    EXPECT_NEAR(sideways(), swerve, 0.05f) << "the swerve is kept";
    Play(0.4);
    // The swerve has carried the runner off the line x = 5, so the direction away from the hero is
    // worked out anew and compared by angle, not by x.
    const Vec3 away = Normalized(Flat(runner.Position() - Hero().Position()));
    EXPECT_NEAR(Dot(Normalized(Flat(runner.MovePoint - runner.Position())), away), 1, 0.001f) << "and then over";
}

TEST_F(ControllersTest, ARunnerFeelsAWallAheadAndGoesRoundIt) {
    BaseNPC& npc = Take({5, 0, 0});
    Play(0.2);
    Hero().Object().SetPosition({5, 0, -30});
    npc.ChangeController(Type::Runner);
    // The wall spans x from 3.5 to 6.5 right across the runner's way, with its far side at z =
    // 4.25. Being past z = 5 therefore means that it went round.
    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Size": [3, 2, 0.5]}})", "Wall").SetPosition({5, 1, 4});
    Play(4);
    EXPECT_GT(std::abs(npc.Position().x - 5), 1) << "it turned aside";
    EXPECT_GT(npc.Position().z, 5) << "and got past";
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
    // The kit is remembered while the controller is live, since its weapon placeholder has been
    // moved to the person's hand and must be found back under the kit afterwards.
    const Ref<WeaponForSmartHumanoidNPC> kit = waiting.Object().GetInChildren<WeaponForSmartHumanoidNPC>();
    armed.ChangeController(Type::Simple);
    EXPECT_TRUE(kit->RightHandWeaponPlaceholder->IsUnder(kit->Object())) << "the kit went back whole";
    EXPECT_EQ(armed.NPCAnimator->GetInt("WaitType"), int(WaitingType::Normal));

    BaseNPC& knifer = Take({8, 0, 0}, 0, "Knifer");
    Play(0.2);
    auto& panicky = *knifer.ChangeController(Type::Waiting)->Get<WaitingHumanoidController>();
    panicky.ChangeWaitState(WaitingType::FakeAiming);
    // A knife can't be aimed, so the wish to aim is turned into panic.
    EXPECT_EQ(panicky.CurrentWaitingType(), WaitingType::Funky);
    EXPECT_FALSE(panicky.HaveRangedWeapon());
}

TEST_F(ControllersTest, ADriverWhoDiedAtTheWheelDiesAtTheEndOfHisExitAndTheLivingFlee) {
    for (const bool dead : {true, false}) {
        BaseNPC& npc = Take({5, 0, 0});
        Play(0.2);
        auto& exit = *npc.ChangeController(Type::VehicleInteractions)->Get<VehicleInteractionsControllerNPC>();
        // From here on the block is set, so the exit can't be interrupted by another change of
        // controller.
        exit.StartInCar(Vehicle::VehicleType::Car, /*force=*/false, dead);
        EXPECT_TRUE(npc.BlockChangeController);
        EXPECT_EQ(npc.ChangeController(Type::Runner).Get(), &exit) << "nothing cuts the exit short";
        // Called by hand in place of the end of the animation. It must lift the block before it
        // moves on, or the living driver could not become a runner.
        exit.OnFinishExitAnimation();
        EXPECT_EQ(Status(npc).Dead, dead);
        EXPECT_EQ(npc.CurrentControllerType(), dead ? Type::None : Type::Runner) << "a coward runs";
    }
}

TEST_F(ControllersTest, ATemplateWithoutARowOrAKitIsRefusedByName) {
    // Rowless replaces the whole list of controllers with a single row, and Kitless clears the
    // kit. Both must fail when the template is loaded, with a message that helps to find the
    // faulty content.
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
