/*
 * Takes the hero through the whole course with a vehicle: being offered it, walking to the door,
 * sitting in, being hit at the wheel and getting out in several ways. The manager keeps the state
 * that these tests read, with nearestVehicles and LastDrivableVehicle for the offer and inVehicle,
 * MovePlayerToVehicle and sitInVehicle for the stages of getting in. Once inside, he is a child of
 * the car with his Player component switched off, so leaving has to undo both. SitIn() skips the
 * walk for tests that start at the wheel.
 */
#include "PlayerTest.h"
#include "city/traffic/TrafficManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"

namespace Game {
namespace {

using Vehicle::DrivableVehicle;

// The open place in the "Game" scene where he starts and where the cars are put.
constexpr Vec3 Plaza{0, 0.12f, -85};

/// A parked car with the doors of every car: 0 the driver's on the left, 1 the right, 3 the left again.
constexpr std::string_view ParkedCar = R"({
  "layer": "BigDynamic",
  "RigidBody": {"Mass": 1200},
  "DrivableVehicle": {
    "VehiclePoints": {
      "EnterFromPositions": ["Doors/0", "Doors/1", "Doors/2", "Doors/3", "Doors/4"],
      "JumpOutPosition": "JumpOut"
    }
  },
  "/Hull": {"BoxCollider": {"Center": [0, 0.7, 0], "Size": [1.8, 1.2, 4.4]}},
  "/Doors": {
    "/0": {"position": [-1.25, 0, 0.3], "rotation": [0, 90, 0]},
    "/1": {"position": [1.25, 0, 0.3], "rotation": [0, -90, 0]},
    "/2": {"position": [-1.25, 0, -0.6], "rotation": [0, 90, 0]},
    "/3": {"position": [-1.25, 0, 0.3], "rotation": [0, 90, 0]},
    "/4": {"position": [-1.25, 0, 0.3], "rotation": [0, 90, 0]}
  },
  "/JumpOut": {"position": [-0.9, 0, 0.3]}
})";

class VehicleInteractionsTest : public PlayerTest {
protected:
    VehicleInteractionsTest() : PlayerTest("Game") {
        // No passers-by and no guarded areas, so that nobody else interferes with him or the cars.
        Traffic::TrafficManager::Instance()->MaxCountPedestrians = 0;
        FindObject("GuardedAreas")->SetActive(false);
        Hero().Object().SetPosition(Plaza);
        Play(0.3);
    }

    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }

    DrivableVehicle& Car(Vec3 at) {
        SceneObject& car = Build(ParkedCar, "Car");
        car.SetPosition(at);
        return car.Require<DrivableVehicle>();
    }

    // Read anew at each call, because the doors move with the car.
    static Vec3 Door(DrivableVehicle& car, int index) {
        return car.VehiclePoints.EnterFromPositions[index]->Position();
    }

    /// In at once, and done with the slide onto the door.
    void SitIn(DrivableVehicle& car) {
        Interactions().InstantEnterVehicle(car, /*isTransformer=*/false);
        // He counts as inside before the slide is over, so a test that went on at once would still
        // find him moving. A failure here ends only this helper.
        ASSERT_TRUE(Within(1, [&] { return !Interactions().MovePlayerToVehicle; }));
    }
};

TEST_F(VehicleInteractionsTest, TheLastNearEnoughVehicleOfTheListIsOfferedNotTheNearest) {
    PlayerInteractionsManager& interactions = Interactions();
    const Vec3 at = Hero().Position();
    DrivableVehicle& far = Car(at + Vec3(4, 0, 0));
    DrivableVehicle& nearest = Car(at + Vec3(-2, 0, 0));
    DrivableVehicle& middle = Car(at + Vec3(0, 0, -3));
    // They are 4, 2 and 3 m away. The list is walked in order and a later match replaces an
    // earlier one, so the middle one wins by coming last.
    interactions.nearestVehicles = {far, nearest, middle};
    interactions.ChooseNearestVehicle();
    EXPECT_EQ(interactions.LastDrivableVehicle.Get(), &middle);
    EXPECT_TRUE(interactions.GetInVehicleButton->IsActive());
    // Being passed over does not strike a vehicle from the list.
    EXPECT_EQ(interactions.nearestVehicles.size(), 3u);

    // One that cannot be entered stays listed, and the button stays as it was.
    nearest.MainRigidbody()->SetVelocity({0, 0, DrivableVehicle::MaxSpeedToEnter});
    interactions.nearestVehicles = {nearest};
    interactions.ChooseNearestVehicle();
    EXPECT_EQ(interactions.nearestVehicles.size(), 1u);
    EXPECT_TRUE(interactions.GetInVehicleButton->IsActive());

    // At exactly six metres it is forgotten, and the button goes.
    far.Object().SetPosition(at + Vec3(PlayerInteractionsManager::distanceForDisableGetIn, 0, 0));
    interactions.nearestVehicles = {far};
    interactions.ChooseNearestVehicle();
    EXPECT_TRUE(interactions.nearestVehicles.empty());
    EXPECT_FALSE(interactions.GetInVehicleButton->IsActive());
}

// The offer is renewed every tenth of a second, and each renewal waits as long again.
TEST_F(VehicleInteractionsTest, AfterAnExitEveryButtonSwitchWaitsFiveSeconds) {
    PlayerInteractionsManager& interactions = Interactions();
    // Three metres away, so that the delay after an exit is the one thing holding the button back.
    DrivableVehicle& car = Car(Hero().Position() + Vec3(3, 0, 0));
    interactions.nearestVehicles = {car};
    interactions.outFromCar = true;
    // 4.9 and then 5.1 seconds stand on either side of the five.
    Play(4.9);
    EXPECT_FALSE(interactions.GetInVehicleButton->IsActive());
    Play(0.2);
    EXPECT_TRUE(interactions.GetInVehicleButton->IsActive());
    EXPECT_FALSE(interactions.outFromCar);
    // The way out is switched on, to show when the car's panel is open.
    interactions.SwitchInOutVehicleButtons(false, true, false);
    EXPECT_FALSE(interactions.GetInVehicleButton->IsActive());
    // Its own switch is asked, since IsActive() would also depend on the panel above it.
    EXPECT_TRUE(interactions.GetOutVehicleButton->IsActiveSelf());

    // Without its buttons it says so, and changes nothing.
    const Ref<SceneObject> getIn = std::exchange(interactions.GetInVehicleButton, nullptr);
    interactions.SwitchInOutVehicleButtons(true, false, false);
    EXPECT_THAT(TakeWarnings(), testing::Contains("GetOutButton or GetInButton is not set"));
    EXPECT_TRUE(interactions.GetOutVehicleButton->IsActiveSelf());
    interactions.GetInVehicleButton = getIn;
}

// Bone by bone where the names match, depth first; a bone that the seat lacks keeps its pose, and so do its children.
TEST_F(VehicleInteractionsTest, TheSeatBlendTurnsEachBoneTowardItsNamesakeInTheSeat) {
    // Two skeletons that agree on hips, spine and chest. The seat has no tail, and its tip hangs
    // directly from the hips, where a search by name alone would wrongly find it.
    SceneObject& own = Build(R"({"/hips": {"/spine": {"/chest": {}}, "/tail": {"/tip": {}}}})", "Own");
    SceneObject& seat = Build(R"({
      "position": [1, 0.5, 2],
      "/hips": {
        "rotation": [0, 90, 0],
        "/spine": {"rotation": [30, 0, 0], "/chest": {"rotation": [0, 0, 40]}},
        "/tip": {"rotation": [0, 0, 90]}
      }
    })",
                              "Seat");
    SceneObject& hips = *own.FindChild("hips");
    // Both hips are looked up before the move. After it the seat has two children of that name,
    // and a search could return either.
    SceneObject& seatHips = *seat.FindChild("hips");
    PlayerInteractionsManager& interactions = Interactions();

    interactions.MoveCharacterToSitPosition(hips, seatHips, 0.5f);
    EXPECT_EQ(hips.Parent().Get(), &seat);
    // Halfway between the two: with the seat's hips at (1, 0.5, 2) and his own at the origin, that
    // is (0.5, 0.25, 1).
    EXPECT_THAT(hips.Position(), IsNear((seatHips.Position() + own.Position()) * 0.5f, 1e-4f));
    // A weight of 1 turns the bones fully into the seat's pose, so the angles below should be
    // nearly zero and not merely smaller.
    interactions.TweakingSkeleton(hips, seatHips, 1);
    // Compares world rotations of the bone at the same path in both skeletons. An empty path means
    // the hips themselves.
    const auto angle = [&](std::string_view bone) {
        const SceneObject& mine = bone.empty() ? hips : *hips.FindChild(bone);
        const SceneObject& sample = bone.empty() ? seatHips : *seatHips.FindChild(bone);
        return Angle(mine.Rotation(), sample.Rotation());
    };
    EXPECT_LT(angle(""), 0.01f);
    EXPECT_LT(angle("spine"), 0.01f);
    EXPECT_LT(angle("spine/chest"), 0.01f);
    // The tail has no namesake under the seat's hips: it keeps its own pose, and so does its tip, though the seat has a
    // tip one level up.
    EXPECT_LT(Angle(hips.FindChild("tail")->LocalRotation(), NoRotation), 0.01f);
    EXPECT_LT(Angle(hips.FindChild("tail/tip")->LocalRotation(), NoRotation), 0.01f);
}

TEST_F(VehicleInteractionsTest, GettingInIsRefusedToAMovingCarAndInTheAir) {
    PlayerInteractionsManager& interactions = Interactions();
    // Near enough, but not yet offered: LastDrivableVehicle is still empty, and that alone stops
    // him.
    DrivableVehicle& car = Car(Hero().Position() + Vec3(3, 0, 0));
    interactions.GetIntoVehicle();
    EXPECT_FALSE(Hero().MoveToCar) << "nothing offered";
    EXPECT_FALSE(interactions.IsAbleToInteractWithVehicle());

    interactions.LastDrivableVehicle = car;
    // Exactly at the limit, which is already refused.
    car.MainRigidbody()->SetVelocity({0, 0, DrivableVehicle::MaxSpeedToEnter});
    interactions.GetIntoVehicle();
    EXPECT_FALSE(Hero().MoveToCar) << "moving";
    car.MainRigidbody()->SetVelocity(Zero);

    // Forced by hand with no frame in between, because the controller works this out again while
    // playing. That is also how the 0.2 seconds further down put him back on the ground.
    Body().AnimOnGround = false;
    interactions.GetIntoVehicle();
    EXPECT_FALSE(Hero().MoveToCar) << "in the air";

    Play(0.2);
    interactions.GetIntoVehicle();
    EXPECT_TRUE(Hero().MoveToCar);
    // Door 0 is the driver's, and with the car on his right it is on his side.
    EXPECT_EQ(Hero().CarToMove.Get(), car.VehiclePoints.EnterFromPositions[0].Get());
}

// From either side he ends on the driver's door, which he gets in by.
TEST_F(VehicleInteractionsTest, HeWalksToTheDriversDoorAndSitsIn) {
    // With -1 the car stands to his left and shows him its right side, so he has to go round it.
    // With 1 the driver's door faces him.
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        Hero().Object().SetPosition(Plaza);
        Play(0.3);
        DrivableVehicle& car = Car(Plaza + Vec3(side * 3.2f, 0, 0));
        PlayerInteractionsManager& interactions = Interactions();
        interactions.LastDrivableVehicle = car;
        interactions.GetIntoVehicle();
        ASSERT_TRUE(Hero().MoveToCar);
        // Both conditions are needed: inVehicle is set while he is still sliding onto the door.
        ASSERT_TRUE(Within(12, [&] { return interactions.inVehicle && !interactions.MovePlayerToVehicle; }));
        EXPECT_EQ(Hero().Object().Parent().Get(), &car.Object());
        // His object stays at the door even when he is inside; the sitting itself is a matter of
        // the animated skeleton.
        EXPECT_THAT(Hero().Position(), IsNear(Door(car, 0), 1e-3f));
        EXPECT_FALSE(Hero().IsEnabled());
        // Comes later than inVehicle, when the way into the seat has been played.
        ASSERT_TRUE(Within(4, [&] { return interactions.sitInVehicle; }));

        interactions.GetOutFromVehicle(false);
        EXPECT_FALSE(interactions.inVehicle);
        // Unlike inVehicle, which falls at once, his component and his place in the scene come
        // back only when he has finished climbing out.
        ASSERT_TRUE(Within(3, [&] { return Hero().IsEnabled() && !Hero().Object().Parent(); }));
        car.Object().Destroy();
    }
}

TEST_F(VehicleInteractionsTest, AtFifteenMetresASecondHeJumpsOutAndBelowItHeGetsOut) {
    // The limit itself belongs to the jump, so the pair is one speed just below it and the limit.
    for (const float speed : {14.9f, PlayerInteractionsManager::DropFromSpeedCar}) {
        SCOPED_TRACE(speed);
        // The last round may have left him in another state, and this one needs him standing.
        Revive();
        Hero().Object().SetPosition(Plaza);
        Play(0.3);
        DrivableVehicle& car = Car(Plaza + Vec3(3, 0, 0));
        SitIn(car);
        const Vec3 velocity = car.Object().Forward() * speed;
        car.MainRigidbody()->SetVelocity(velocity);
        Interactions().GetOutFromVehicle(false);
        EXPECT_FALSE(Interactions().inVehicle);
        // A ragdoll that exists but is switched off does not count as lying down.
        const auto lies = [] { return Hero().CurrentRagdoll() && Hero().CurrentRagdoll()->IsActive(); };
        if (speed < PlayerInteractionsManager::DropFromSpeedCar) {
            // A car that nobody drives lets him out at once, beside it.
            EXPECT_TRUE(Hero().IsEnabled());
            EXPECT_FALSE(Hero().Object().Parent());
            // Height is left out, since only the distance on the ground shows that he stands
            // beside the car.
            EXPECT_LT(Distance(Flat(Hero().Position()), Flat(car.Position())), 2.5f);
            // Time for a late ragdoll to show itself, which must not happen below the limit.
            Play(1.5);
            EXPECT_FALSE(lies());
        } else {
            ASSERT_TRUE(Within(1.5, lies));
            // Thrown out at three times the speed that the car still has, and a little up.
            const Vec3 thrown = car.MainRigidbody()->Velocity() * 3.f + Up * 0.2f;
            // Makes sure the car has not all but stopped, which would make the next check
            // worthless: three times its speed exceeds 15 only while it still does about 5.
            EXPECT_GT(Length(thrown), speed);
            EXPECT_THAT(Hero().GetRagdollHips()->Require<RigidBody>().Velocity(), IsNear(thrown, 1e-3f));
        }
        car.Object().Destroy();
    }
}

// With the driver's side against a wall he is put out at once on the other side, since no clip climbs across.
TEST_F(VehicleInteractionsTest, ACarParkedAgainstAWallLetsHimOutOnTheOtherSide) {
    DrivableVehicle& car = Spawn("Hatchback", {Plaza + Vec3(3, 0, 0)}).Require<DrivableVehicle>();
    SceneObject& wall = Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Size": [0.4, 3, 6]}})", "Wall");
    // The wall is 0.4 thick, so its face is 1.1 m from the middle of the car and leaves no room on
    // the driver's side along its six metres.
    wall.SetPosition(car.Position() - car.Object().Right() * 1.3f + Up * 1.5f);
    Play(0.5);
    SitIn(car);
    // The blend into the seat has to be over, so that he leaves from a settled pose.
    ASSERT_TRUE(Within(4, [] { return !Body().tweakStart; }));
    Interactions().GetOutFromVehicle(false);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_TRUE(Hero().IsEnabled());
    // Put exactly at the car's own exit distance to the right, with no clip to wait for.
    EXPECT_THAT(Hero().Position(), IsNear(car.Position() + car.Object().Right() * car.ExitRightMinDistance, 1e-3f));
}

TEST_F(VehicleInteractionsTest, TheSeatStandsForHimAndPassesHitsToTheCar) {
    DrivableVehicle& car = Car(Hero().Position() + Vec3(3, 0, 0));
    SitIn(car);
    const Ref<Enemy::DriverStatus> seat = Hero().InitiatedDriverStatus;
    ASSERT_TRUE(seat);
    EXPECT_EQ(car.CurrentDriver, seat);
    EXPECT_EQ(seat->Object().Parent().Get(), &car.Object());
    EXPECT_TRUE(seat->IsPlayer());

    std::vector<std::pair<float, Ref<HitEntity>>> heard;
    // Listens on the event by which the seat reports a hit, to see both the damage and who dealt
    // it.
    seat->DamageEvent.Add([&](float damage, Ref<HitEntity> owner) { heard.emplace_back(damage, owner); });
    SceneObject& shooter = Build(R"({"HitEntity": {}})", "Shooter");
    const float before = Hero().Health->Current;
    // One hit has two effects: his own health drops by the full 30, and the event is raised once.
    seat->OnHit({.Owner = shooter.Get<HitEntity>(), .Damage = 30});
    EXPECT_FLOAT_EQ(Hero().Health->Current, before - 30);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].first, 30);
    EXPECT_EQ(heard[0].second.Get(), shooter.Get<HitEntity>().Get());

    Interactions().InstantExitVehicle(false);
    EXPECT_FALSE(Hero().InitiatedDriverStatus);
    // The seat's object is only switched off and can still be read after he has gone.
    EXPECT_FALSE(seat->Object().IsActive());
}

TEST_F(VehicleInteractionsTest, DeathAtTheWheelThrowsHimOutAsARagdollThatStaysDown) {
    DrivableVehicle& car = Car(Hero().Position() + Vec3(3, 0, 0));
    SitIn(car);
    // Nobody is named as the killer, which must not keep him from being thrown out.
    Hero().Die(nullptr);
    EXPECT_FALSE(Interactions().inVehicle);
    // He leaves the vehicle at once, but the body takes a moment to appear.
    ASSERT_TRUE(Within(1.5, [&] { return Hero().CurrentRagdoll() && Hero().CurrentRagdoll()->IsActive(); }));
    // Being thrown out must not bring him back to life as an ordinary jump would leave him.
    EXPECT_TRUE(Hero().Dead);
    EXPECT_FALSE(Hero().Object().Parent());
}

TEST_F(VehicleInteractionsTest, OutOfASunkenCarAtOnce) {
    DrivableVehicle& car = Car(Hero().Position() + Vec3(3, 0, 0));
    SitIn(car);
    car.DeepInWater = true;
    // No time passes between this call and the checks, so everything that sitting in had switched
    // off must be back when it returns. A sunken car gives him no exit clip to wait for.
    Interactions().GetOutFromVehicle(false);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(Hero().Object().Parent());
    EXPECT_TRUE(Hero().IsEnabled());
    EXPECT_TRUE(Body().IsEnabled());
    EXPECT_TRUE(Body().MainAnimator->IsEnabled());
}

}  // namespace
}  // namespace Game
