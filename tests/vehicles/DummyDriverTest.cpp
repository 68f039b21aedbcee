/*
 * Follows a driver from the seat of a car to the ground. A DummyDriver comes from the pool, is
 * parented to the car and carries a DriverStatus that can be hit; InitOutOfVehicle then puts a
 * BaseNPC in place of the seated model. The car holds that person for the first half of his exit
 * and lets him go for the second, after which the driver and his seat return to the pool and
 * DummyExitEvent has fired. Checks depend on where in the exit they fall, so the waits between
 * them are part of each test.
 */
#include "city/traffic/TrafficManager.h"
#include "npc/PeopleTest.h"
#include "npc/controllers/VehicleInteractionsControllerNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Inspect.h"
#include "support/Matchers.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game::Vehicle {
namespace {

using Enemy::BaseNPC;

/// A parked car of the city on the proving ground, and a driver seated in it as the traffic seats one.
class DummyDriverTest : public Enemy::PeopleTest {
protected:
    // Spawned as the fixture is constructed, after its base, so each test starts with an empty car
    // of its own.
    DrivableVehicle& car = Spawn("TestDrivenCar", {{6, 0, 8}}).Require<DrivableVehicle>();

    DummyDriver& Seat(DrivableVehicle& vehicle, std::string_view who = "TestDriver") {
        const Ref<DummyDriver> driver = PoolManager::Instance()->GetFromPool<DummyDriver>(
            Ref(&Template::Load(who)), vehicle.Position(), vehicle.Rotation());
        // As a child of the car the driver can be found by a search of the car's descendants.
        driver->Object().SetParent(vehicle.Object());
        driver->InitDriver(vehicle);
        return *driver;
    }
    /// The person who climbs out, once he has been made.
    static BaseNPC& GotOut(DummyDriver& driver) { return driver.InitedStatusNPC()->Require<BaseNPC>(); }
    // The count is looked up by a string, so the compiler will not notice if the field is renamed.
    static int Pedestrians() {
        return int(ReadValue(*Traffic::TrafficManager::Instance(), "currentPedestrianCount").AsInteger());
    }
    static float Wanted() { return FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police); }
    // Both conditions must hold: a kinematic body or a trigger collider is enough to make him not
    // solid. The first of the model's colliders stands for the rest.
    static bool Solid(BaseNPC& npc) {
        return !npc.NPCRigidbody->IsKinematic() && !npc.SpecificNpcLinks->ModelColliders.front()->IsTrigger();
    }
    // The damage is far above the 150 health of a seated driver, so one hit is enough.
    static void Kill(Enemy::DriverStatus& seat) { seat.OnHit({.Type = DamageType::Instant, .Damage = 1e6f}); }
};

TEST_F(DummyDriverTest, ASeatedDriverCanBeShotAndTakesTheHealthAndSideOfWhoWouldGetOut) {
    DummyDriver& driver = Seat(car);
    ASSERT_TRUE(driver.HaveDriver());
    Enemy::DriverStatus& seat = *driver.DriverStatus;
    EXPECT_EQ(seat.Object().Parent().Get(), &car.Object()) << "the seat rides on the car";
    EXPECT_EQ(seat.Position(), car.VehiclePoints.DriverPosition->Position()) << "where he sits, not on the ground";
    EXPECT_EQ(seat.Health->Current, 150);
    EXPECT_EQ(seat.Faction, Faction::Civilian);
    EXPECT_FALSE(seat.IsPlayer());
    seat.OnHit({.Type = DamageType::Bullet, .Damage = 40});
    // The 40 damage has to be dealt before this call, because the person who gets out is to start
    // with 150 - 40 = 110.
    driver.InitOutOfVehicle(false, nullptr, false);
    Frames();
    EXPECT_EQ(GotOut(driver).StatusNpc->Health->Current, 110) << "what he took in the seat he carries out";

    DrivableVehicle& other = Spawn("TestDrivenCar", {{-6, 0, 8}}).Require<DrivableVehicle>();
    const Enemy::DriverStatus& hurt = *Seat(other, "TestWoundedDriver").DriverStatus;
    EXPECT_EQ(hurt.Health->Current, 90) << "one who is hurt is hurt in the seat too";
    EXPECT_EQ(hurt.Health->Max, 150);
}

TEST_F(DummyDriverTest, EachExitStandsHimAtItsDoorPointForItsTimeAndLeavesTheCarEmpty) {
    // What is asked of an exit and what should follow: the door point and clip used, how long it
    // lasts, how far the police relation falls and by how much the pedestrian count rises.
    struct Case {
        bool force, dead;
        std::string_view point, clip;
        float seconds, crimes;
        int slots;
    };
    for (const Case& exit :
         {Case{false, false, "Left", "Out", 2.8f, 0, 1}, Case{true, false, "Pulled", "Forced", 3, 1, 1},
          Case{false, true, "Fallen", "Slumped", 1.7f, 0, 0}}) {
        SCOPED_TRACE(exit.point);
        DummyDriver& driver = Seat(car);
        int heard = 0;
        // The counter is local to this pass and captured by reference, so the listener must not
        // outlive the driver's return to the pool.
        driver.DummyExitEvent.Add(Callback<>(&car, [&heard] { ++heard; }));
        if (exit.dead) Kill(*driver.DriverStatus);
        EXPECT_EQ(driver.DriverDead, exit.dead);
        EXPECT_TRUE(driver.HaveDriver()) << "a dead driver stays in his seat until he is taken out";
        // Both values are taken after the kill, so the differences below measure the exit alone:
        // being pulled out costs 1 with the police, and a dead man takes no pedestrian slot.
        const float wanted = Wanted();
        const int pedestrians = Pedestrians();

        driver.InitOutOfVehicle(exit.force, &Hero(), false);
        BaseNPC& npc = GotOut(driver);
        driver.InitOutOfVehicle(exit.force, &Hero(), false);
        EXPECT_EQ(&GotOut(driver), &npc) << "a second request while he gets out does nothing";
        EXPECT_EQ(Wanted(), wanted - exit.crimes);
        EXPECT_EQ(Pedestrians(), pedestrians + exit.slots);
        Frames();
        const SceneObject& point = *car.Object().FindChild(fmt::format("Doors/{}", exit.point));
        EXPECT_THAT(npc.Position(), IsNear(point.Position(), 0.01f));
        EXPECT_FALSE(driver.HaveDriver()) << "the seated model has gone back";
        EXPECT_FALSE(Solid(npc)) << "the clip takes him through the door";
        Frames();
        EXPECT_TRUE(npc.NPCAnimator->IsIn(exit.clip)) << "only the dead tip out: " << npc.NPCAnimator->State().Name;

        // The checks lie 0.1 s on either side of the middle. For the 2.8 s exit they come at 1.3 s
        // and 1.5 s around 1.4 s, and the last wait ends at 2.9 s, just past the end.
        Play(exit.seconds / 2 - 0.1);
        EXPECT_EQ(npc.Object().Parent().Get(), &car.Object());
        Play(0.2);
        EXPECT_FALSE(npc.Object().Parent()) << "half way he is let go of";
        EXPECT_TRUE(driver.Object().IsActive());
        Play(exit.seconds / 2);
        EXPECT_FALSE(driver.Object().IsActive()) << "the driver has gone back to his pool";
        EXPECT_FALSE(car.Object().FindDescendant("DriverSeat(Clone)")) << "and so has his seat";
        EXPECT_EQ(heard, 1) << "the siren hears him leave once";
        // A dead man may have been sent home already, so an inactive object counts as dead here; a
        // living one must be both active and alive.
        EXPECT_EQ(Status(npc).Dead || !npc.Object().IsActive(), exit.dead);
        if (!exit.dead) {
            EXPECT_TRUE(Solid(npc));
            EXPECT_EQ(npc.QuietControllerType, BaseNPC::NPCControllerType::Pedestrian);
        }
        // Counted afresh, so that the difference is this person's slot and not a change during the
        // exit.
        const int walking = Pedestrians();
        PoolManager::Instance()->ReturnToPool(npc);
        EXPECT_EQ(Pedestrians(), walking - exit.slots) << "his slot is his until he goes home";
    }
}

TEST_F(DummyDriverTest, OneSentHomeHalfWayOutComesBackSolidAndMovedByHisClipsAndTheNextCarIsNotHaunted) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        DummyDriver& driver = Seat(car);
        int heard = 0;
        driver.DummyExitEvent.Add(Callback<>(&car, [&heard] { ++heard; }));
        if (dead) Kill(*driver.DriverStatus);
        driver.InitOutOfVehicle(false, &Hero(), false);
        BaseNPC& npc = GotOut(driver);
        // Half a second is short of the middle of either exit, 1.4 s for the living and 0.85 s for
        // the dead, so he goes home while the car still holds him.
        Play(0.5);
        // Root motion must be off at this point, or finding it on after the return would prove
        // nothing.
        ASSERT_FALSE(npc.NPCAnimator->AppliesRootMotion);
        PoolManager::Instance()->ReturnToPool(npc);
        EXPECT_TRUE(Solid(npc));
        EXPECT_TRUE(npc.NPCAnimator->AppliesRootMotion);
        Play(3);
        EXPECT_FALSE(driver.Object().IsActive()) << "the driver still leaves the car";
        EXPECT_EQ(heard, 1) << "and his siren hears that he has left it";
    }

    // A driver reused from the pool is heard only by his new car's siren, and the model that the last exit gave
    // back is not taken from the next seat.
    DummyDriver& first = Seat(car);
    int heard = 0;
    first.DummyExitEvent.Add(Callback<>(&car, [&heard] { ++heard; }));
    PoolManager::Instance()->ReturnToPool(first);
    DrivableVehicle& other = Spawn("TestDrivenCar", {{-6, 0, 8}}).Require<DrivableVehicle>();
    DummyDriver& second = Seat(other);
    // The pool has to hand out the same driver again; with another one, a silent counter would not
    // show that the old listener was dropped.
    ASSERT_EQ(&second, &first);
    second.InitOutOfVehicle(false, &Hero(), false);
    Play(3);
    EXPECT_EQ(heard, 0);

    DummyDriver& leaving = Seat(car);
    leaving.InitOutOfVehicle(false, &Hero(), false);
    // One frame is enough for the leaving driver to give back his seated model, which the next
    // seat may then take while the first exit is still running.
    Frames();
    DummyDriver& seated = Seat(other);
    const Ref<SceneObject> model = seated.initedDriverModel;
    Play(3);
    EXPECT_TRUE(seated.HaveDriver());
    EXPECT_TRUE(model->IsActive() && model->IsUnder(seated.Object())) << "still in the other car's seat";
}

TEST_F(DummyDriverTest, AKnockedOffDriverIsARagdollAtOnceAndNobodyHearsAnExit) {
    // Counted before anyone is seated, so that one more afterwards means a ragdoll has replaced
    // the seated model.
    const size_t ragdolls = Ragdolls().size();  // the seated model has a bone tree of the same shape
    DummyDriver& driver = Seat(car);
    int heard = 0;
    driver.DummyExitEvent.Add(Callback<>(&car, [&heard] { ++heard; }));
    driver.DropRagdoll(&Hero(), Up, /*canWakeUp=*/false, false, 0);
    EXPECT_EQ(Ragdolls().size(), ragdolls + 1);
    EXPECT_FALSE(driver.Object().IsActive());
    // With the driver already gone, a late request to get out must neither make a person nor raise
    // the event.
    driver.InitOutOfVehicle(false, &Hero(), false);
    EXPECT_FALSE(driver.InitedStatusNPC());
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace Game::Vehicle
