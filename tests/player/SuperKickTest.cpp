/*
 * Puts a target in front of the hero, presses X and checks what the kick costs, whom it moves and
 * how fast. A kick takes 50 stamina at once but lands later, so the tests let 0.6 seconds pass
 * before they look at the target. Loops that kick again destroy the old target and wait three more
 * seconds for the cooldown.
 */
#include "player/kick/SuperKick.h"

#include "PlayerTest.h"
#include "city/props/PseudoDynamicObject.h"
#include "items/progress/StatsManager.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"

namespace Game {
namespace {

class SuperKickTest : public PlayerTest {
protected:
    SceneObject& InFront(std::string_view json) {
        SceneObject& target = Build(json);
        // In his own space, so the target is in front of him whichever way he faces. The short
        // wait lets the kick's trigger notice it.
        target.SetPosition(Hero().Object().ToWorldPoint({0, 1, 1.2f}));
        Play(0.2);
        return target;
    }

    void Press() {
        for (const bool down : {true, false}) {
            Input::Post(KeyEvent{Key("X"), down});
            Frames(2);
        }
    }

    // These are looked up after the base constructor has loaded the scene, and hold for the body
    // that the hero has then.
    SuperKick& kick = *Hero().GetInChildren<SuperKick>();
    CharacterStat& stamina = *Hero().stats->stamina;
};

TEST_F(SuperKickTest, NeedsStaminaAndPushesAnyOtherBodyByItsOwnFactor) {
    const SceneObject& load = InFront(
        R"({"layer": "BigDynamic", "RigidBody": {"Mass": 900, "UsesGravity": false}, "/Hull": {"BoxCollider": {}}})");
    // 40 is below the price of 50, so the target in front is not enough.
    stamina.Set(40);
    EXPECT_FALSE(kick.KickConditions());
    stamina.Set(100);
    Press();
    EXPECT_NEAR(stamina.Current, 50, 1);
    EXPECT_FALSE(kick.SuperKickButton->IsActive());
    Play(0.6);
    // A push of 700 over a step of 0.02 s, times 1.5, makes 21 m/s. The mass of 900 does not enter
    // into it.
    EXPECT_NEAR(load.Require<RigidBody>().Velocity().z, 700 * 0.02f * 1.5f, 0.1f);
}

TEST_F(SuperKickTest, AVehicleFliesByTheFactorOfItsKindAndACarRollsFree) {
    for (const std::string_view kind : {"DrivableVehicle", "DrivableMotorcycle"}) {
        const bool bike = kind == "DrivableMotorcycle";
        SceneObject& vehicle = InFront(fmt::format(R"({{"layer": "BigDynamic", "{}": {{}},
            "RigidBody": {{"Mass": 900, "UsesGravity": false}}, "/Hull": {{"BoxCollider": {{}}}}, "/Wheel": {{"Wheel": {{}}}}}})",
                                                   kind));
        Wheel& wheel = *vehicle.GetInChildren<Wheel>();
        // Braked beforehand, so that the release shows: a car's wheel drops to 0 and a
        // motorcycle's keeps its 500.
        wheel.SetBrakeTorque(500);
        stamina.Set(100);
        Press();
        Play(0.6);
        const float factor = bike ? kick.multipliers.motorcycle : kick.multipliers.car;
        EXPECT_NEAR(vehicle.Require<RigidBody>().Velocity().z, 700 * 0.02f * factor, 0.5f) << kind;
        EXPECT_EQ(wheel.BrakeTorque(), bike ? 500 : 0) << kind;
        vehicle.Destroy();
        Play(3);
    }
}

TEST_F(SuperKickTest, NeedsFiftyStaminaAndATargetWithinFiveMetresAndWaitsThreeSecondsBetweenKicks) {
    // Kinematic, so the kicks in this test leave it where it was put and the distances stay under
    // control.
    SceneObject& load = InFront(R"({"layer": "BigDynamic", "RigidBody": {"UsesGravity": false, "IsKinematic": true},
                                    "/Hull": {"BoxCollider": {"Size": [0.2, 0.2, 0.2]}}})");
    ASSERT_TRUE(kick.KickConditions());
    stamina.Set(49);
    Frames(1);
    EXPECT_FALSE(kick.SuperKickButton->IsActive());
    stamina.Set(50);
    Frames(1);
    EXPECT_TRUE(kick.SuperKickButton->IsActive());
    Press();
    EXPECT_NEAR(stamina.Current, 0, 1);

    stamina.Set(100);
    // Still within the three seconds. The refused press must cost nothing, and the 0.6 seconds
    // after it then take the wait past the limit.
    Play(2.5);
    Press();
    EXPECT_NEAR(stamina.Current, 100, 1) << "a second kick within the cooldown";
    Play(0.6);
    EXPECT_TRUE(kick.KickConditions());

    // A trigger wide enough to hold a target that far away, which the distance alone then lets go.
    kick.Require<BoxCollider>().SetSize(Vec3(12));
    for (const auto& [away, kept] : {std::pair{5.f, true}, {5.01f, false}}) {
        const Vec3 hero = Hero().Position();
        // Adding the hero's position can round the distance to a hair above 5, so z is stepped
        // down one float at a time until it fits. The 5.01 stays beyond the limit all the same.
        Vec3 at = hero + Vec3(0, 0, away);
        while (Distance(at, hero) > away) at.z = std::nextafter(at.z, -Infinity);
        load.SetPosition(at);
        Frames(2);
        // If he had shifted meanwhile, the distance would no longer be the one that was set.
        ASSERT_EQ(Hero().Position(), hero);
        EXPECT_EQ(kick.KickConditions(), kept) << away;
    }
}

TEST_F(SuperKickTest, MarksAKillAsItsOwn) {
    // The kick takes at least 100 health but less than 101, so the first victim dies of it and is
    // marked, and the second lives and is not.
    for (const auto& [health, mark] : {std::pair{100.f, WeaponNameList::SuperKick}, {101.f, WeaponNameList::None}}) {
        SceneObject& victim = InFront(
            R"({"layer": "BigDynamic", "HitEntity": {}, "RigidBody": {"UsesGravity": false}, "BoxCollider": {}})");
        HitEntity& entity = victim.Require<HitEntity>();
        entity.Health->Setup(health, health);
        stamina.Set(100);
        Press();
        Play(0.6);
        EXPECT_EQ(entity.KilledByAbillity, mark) << health;
        victim.Destroy();
        Play(3);
    }
}

TEST_F(SuperKickTest, AKnockDownCallsItOff) {
    const SceneObject& prop = InFront(R"({"layer": "SmallDynamic", "BoxCollider": {}, "PseudoDynamicObject": {}})");
    Press();
    ASSERT_TRUE(SuperKick::IsInKickState());
    // Comes between the press and the moment when the kick would land.
    Hero().ReplaceOnRagdoll(/*canWakeUp=*/true);
    EXPECT_FALSE(SuperKick::IsInKickState());
    // Long enough for a kick to land in the other tests, so a prop that has not come loose shows
    // that this one was dropped.
    Play(0.6);
    EXPECT_FALSE(prop.Require<PseudoDynamicObject>().IsDynamic());
}

}  // namespace
}  // namespace Game
