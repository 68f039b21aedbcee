/*
 * Puts a police car together from pooled parts, sets it chasing the hero and checks how it senses,
 * steers, stops, lets its officer out and gives back its place in the traffic. Car builds the
 * vehicle and takes that place; Pilot and Officer then find the parts among its children. A test
 * starts the chase with InitChase, runs frames, and reads or sets the autopilot's own fields. The
 * count of police cars is shared through the TrafficManager, so tests compare it with a value
 * taken beforehand.
 */
#include "city/traffic/TrafficManager.h"
#include "npc/PeopleTest.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/body/Player.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/autopilot/Autopilot.h"
#include "vehicles/car/DrivableCar.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Vehicle {
namespace {

using Sensor = CollisionTrigger::Sensor;

/// A police car on the proving ground, with its officer at the wheel, as the traffic sends one after the hero.
class AutopilotTest : public Enemy::PeopleTest {
protected:
    // The autopilot and the driver come from the pool as separate objects and are made children of
    // the car, which is what lets Pilot and Officer find them. A yaw of 0 faces along +z; most
    // tests use 180, so that a car placed at positive z looks back towards the hero.
    SceneObject& Car(Vec3 at, float yaw = 0) {
        PoolManager& pool = *PoolManager::Instance();
        SceneObject& car = *pool.GetFromPool(Ref(&Template::Load("Hatchback")), at, FromEuler(0, yaw, 0));
        auto& vehicle = car.Require<DrivableVehicle>();
        const SceneObject& point = *vehicle.VehiclePoints.TrafficDriverPosition;
        pool.GetFromPool(Ref(&Template::Load("PoliceAutopilot")), point.Position(), point.Rotation())->SetParent(car);
        const Ref<DummyDriver> driver =
            pool.GetFromPool<DummyDriver>(Ref(&Template::Load("TestDriver")), car.Position(), car.Rotation());
        driver->Object().SetParent(car);
        driver->InitDriver(vehicle);
        // Takes the place that the traffic would have taken, so that CopCars counts this car and a
        // test can see the place being freed.
        Traffic::TrafficManager::Instance()->TakeCopVehicleSlot();
        return car;
    }
    static Autopilot& Pilot(SceneObject& car) { return *car.GetInChildren<Autopilot>(); }
    static DummyDriver& Officer(SceneObject& car) { return *car.GetInChildren<DummyDriver>(); }
    static int CopCars() { return Traffic::TrafficManager::Instance()->CopVehicleCount(); }
    static float Length(Autopilot& pilot, Sensor sensor) { return pilot.sensors.at(sensor)->Size().z; }
};

TEST_F(AutopilotTest, ItsBoxesSitAcrossTheCarAndReachFurtherTheFasterItGoes) {
    Autopilot& pilot = Pilot(Car({0, 0, 30}));
    // InitChase is given the car's own body, not the one to be chased; the autopilot picks its
    // target itself.
    pilot.InitChase(pilot.GetInParents<RigidBody>());
    const auto x = [&](Sensor sensor) { return pilot.sensors.at(sensor)->Object().LocalPosition().x; };
    EXPECT_FLOAT_EQ(pilot.sensors.at(Sensor::Front)->Size().x, 0.85f);
    // The centre lies midway between 0.425, the edge of the front box, and 0.85, the side of the
    // body: 0.6375.
    EXPECT_FLOAT_EQ(x(Sensor::Right), (0.85f + 0.425f) / 2);
    // For a body 1.7 wide, a box 1.2 wide centred at 1.45 has its inner edge at 0.85, flush with
    // the side.
    EXPECT_FLOAT_EQ(x(Sensor::LeftBlocking), -(1.7f + 1.2f) / 2) << "just outside the body";
    EXPECT_FLOAT_EQ(pilot.sensors.at(Sensor::Left)->Size().y, 1.45f);
    // In these rows the blocking length is half the front length plus 3: 36 / 2 + 3 = 21, 60 / 2 +
    // 3 = 33 and 6 / 2 + 3 = 6. Driving backwards must still leave a length of 6, not a negative
    // one.
    for (const auto& [speed, front, blocking] : {std::tuple{30.f, 36.f, 21.f}, {60.f, 60.f, 33.f}, {-5.f, 6.f, 6.f}}) {
        // Set by hand, and no frame runs before the checks, so the car's real speed does not come
        // into it.
        pilot.speed = speed;
        pilot.ResizeSensors();
        EXPECT_FLOAT_EQ(Length(pilot, Sensor::Front), front) << speed;
        EXPECT_FLOAT_EQ(Length(pilot, Sensor::RightBlocking), blocking) << speed;
        // A centre at half the length puts the near end of the box at the sensor's own origin.
        EXPECT_FLOAT_EQ(pilot.sensors.at(Sensor::Front)->Center().z, front / 2) << "it reaches forward only";
    }
}

TEST_F(AutopilotTest, ItChasesTheHeroAndOnceHeStandsStillLetsItsOfficerOutAndStops) {
    SceneObject& car = Car({0, 0, 60}, 180);
    Autopilot& pilot = Pilot(car);
    pilot.InitChase(car.Get<RigidBody>());
    Frames();
    EXPECT_GT(Dot(car.Get<RigidBody>()->Velocity(), car.Forward()), 15) << "it starts at its top speed";
    ASSERT_TRUE(Within(20, [&] { return pilot.DriverExit; }));
    EXPECT_LT(glm::length(Flat(car.Position() - Hero().Position())), pilot.MaxDistanceToDrop);
    EXPECT_TRUE(Officer(car).InitedStatusNPC()) << "the officer gets out";
    EXPECT_FALSE(pilot.isWorking);
    // Gives the car a second to come to rest; the wheels must then hold the brake with no drive
    // left on them.
    Play(1);
    for (const Ref<SimpleWheelController>& wheel : pilot.wheels) {
        EXPECT_EQ(wheel->MotorTorque(), 0) << "nothing drives a car that has stopped for good";
        EXPECT_EQ(wheel->BrakeTorque(), pilot.BrakeTorque);
    }
    EXPECT_LT(glm::length(car.Get<RigidBody>()->Velocity()), 0.5f);
}

TEST_F(AutopilotTest, ItChasesTheHeroOnFootUntilHeHasTheWheelAndThenHisCar) {
    SceneObject& car = Car({0, 0, 60}, 180);
    Autopilot& pilot = Pilot(car);
    pilot.InitChase(car.Get<RigidBody>());
    auto& interactions = *Character::PlayerInteractionsManager::Instance();
    // He is given a vehicle and marked as in it before he drives it. Neither mark may move the
    // target from his own body to the car; only Drive does.
    DrivableVehicle& his = Spawn("TestDrivenCar", {{8, 0, 0}}).Require<DrivableVehicle>();
    interactions.LastDrivableVehicle = his;
    interactions.inVehicle = true;  // on his way round to the door
    Frames();
    EXPECT_EQ(pilot.target, Hero().Get<RigidBody>());
    his.Drive(Hero());
    Frames();
    EXPECT_EQ(pilot.target, his.MainRigidbody());
}

TEST_F(AutopilotTest, AWallAtTheDriversDoorKeepsHimInUntilItIsGoneAndHeTriesEveryTwoSeconds) {
    SceneObject& car = Car({0, 0, 15}, 180);
    // The wall spans x from 1.4 to 1.8 beside a car standing at x 0. Turned by 180 degrees, the
    // car has its left side, where the driver's door is, towards +x.
    SceneObject& wall =
        Build(R"({"layer": "SimpleStaticObject", "position": [1.6, 1, 15], "BoxCollider": {"Size": [0.4, 2, 6]}})");
    Autopilot& pilot = Pilot(car);
    pilot.InitChase(car.Get<RigidBody>());
    // A chase starts at top speed, which would carry the car away from the wall.
    car.Get<RigidBody>()->SetVelocity(Zero);
    // Longer than the two seconds between tries, so a failed try has been followed by another.
    Play(3);
    EXPECT_FALSE(pilot.DriverExit);
    EXPECT_GT(pilot.exitBlockTime, 0);
    wall.SetActive(false);
    // One whole interval of two seconds and a little over, since the wall may vanish just after a
    // failed try.
    EXPECT_TRUE(Within(2.1f, [&] { return pilot.DriverExit; }));
}

TEST_F(AutopilotTest, ADeathInTheSeatLetsTheBodyOutOnceAndFreesThePoliceCarsPlaceOnce) {
    SceneObject& car = Car({0, 0, 60}, 180);
    Autopilot& pilot = Pilot(car);
    pilot.InitChase(car.Get<RigidBody>());
    // Taken after Car has added its place, so the death must bring the count to exactly one less.
    const int cops = CopCars();
    Officer(car).DriverStatus->OnHit({.Type = DamageType::Instant, .Damage = 1e6f});
    EXPECT_TRUE(pilot.DriverExit);
    EXPECT_TRUE(pilot.DriverWasKilled);
    EXPECT_EQ(CopCars(), cops - 1);
    Play(3);
    EXPECT_EQ(CopCars(), cops - 1) << "his body's return frees nothing more";
}

TEST_F(AutopilotTest, OneShotWhileHeGetsOutIsLetOutOnceAndACarWithNobodyOutFreesItsPlace) {
    SceneObject& car = Car({0, 0, 60}, 180);
    Autopilot& pilot = Pilot(car);
    pilot.InitChase(car.Get<RigidBody>());
    const int cops = CopCars();
    // Called directly, so the officer gets out at once without the car having to reach the hero.
    pilot.DropPassangers();
    const Ref<HitEntity> officer = pilot.instanceDriver;
    // The hit goes to the driver in the seat, not to the officer who is already out. It must
    // neither bring out a second one nor free the place, which now depends on the officer's return
    // to the pool.
    Officer(car).DriverStatus->OnHit({.Type = DamageType::Instant, .Damage = 1e6f});
    EXPECT_EQ(pilot.instanceDriver, officer);
    EXPECT_EQ(CopCars(), cops) << "he is alive, and answers for the place";
    PoolManager::Instance()->ReturnToPool(officer);
    EXPECT_EQ(CopCars(), cops - 1);

    // A car whose officer never came out, for want of one, frees its place when it goes back.
    SceneObject& empty = Car({10, 0, 60}, 180);
    Officer(empty).DriverNPC = nullptr;  // a driver seen in the seat, but nobody to get out
    Autopilot& other = Pilot(empty);
    other.InitChase(empty.Get<RigidBody>());
    other.DropPassangers();
    ASSERT_FALSE(other.instanceDriver);
    // Taken after DropPassangers, so that the change can only come from the call that follows.
    const int before = CopCars();
    other.ChangeDropedCopKillEvent();
    EXPECT_EQ(CopCars(), before - 1);
}

TEST_F(AutopilotTest, StuckAgainstAWallItBacksOutAndThenDrivesOn) {
    Build(R"({"layer": "SimpleStaticObject", "position": [0, 1.5, 24], "BoxCollider": {"Size": [12, 3, 1]}})", "Wall");
    SceneObject& car = Car({0, 0, 30}, 180);
    Autopilot& pilot = Pilot(car);
    pilot.InitChase(car.Get<RigidBody>());
    // The wall's near face is at z 24.5, 5.5 m from the car's centre. The three waits run one
    // after another, each from where the last one ended, so they also prove the order: stuck,
    // backing, then forward. The sign of speed gives the direction.
    ASSERT_TRUE(Within(8, [&] { return pilot.isStacked; }));
    EXPECT_TRUE(Within(1, [&] { return pilot.speed < -0.5f; })) << "it backs away";
    EXPECT_TRUE(Within(3, [&] { return pilot.speed > 0.5f; })) << "and drives forward again";
    EXPECT_FALSE(pilot.DriverExit) << "he is over 20 m away: nobody gets out";
}

TEST_F(AutopilotTest, OnWheelsThatOnlyTurnItStepsUpAKerbButNotAWall) {
    // A sidewalk across its way to the hero, and beside it a wall as low as a car's bonnet.
    Build(R"({"layer": "Terrain", "position": [-8, 0.06, 21], "BoxCollider": {"Size": [12, 0.12, 8]}})", "Sidewalk");
    // The sidewalk's top is at 0.12 and the wall's at 0.8, so a step height of 0.35 lies between
    // them: the first can be climbed and the second cannot.
    Build(R"({"layer": "Terrain", "position": [8, 0.4, 25], "BoxCollider": {"Size": [8, 0.8, 1]}})", "Wall");
    for (const auto& [x, climbs] : {std::pair{-8.f, true}, {8.f, false}}) {
        Hero().Object().SetPosition({x, 0, 0});  // straight ahead of it
        SceneObject& car = Car({x, 0, 32}, 180);
        car.Get<DrivableCar>()->KerbStepHeight = 0.35f;  // as a police car's
        Autopilot& pilot = Pilot(car);
        pilot.DistanceToSwitchWheel = 0;  // out of the camera's sight
        // With no distance at which to let the officer out, the car does not stop for the hero
        // before it reaches the obstacle.
        pilot.MaxDistanceToDrop = 0;
        pilot.InitChase(car.Get<RigidBody>());
        car.Get<RigidBody>()->SetVelocity(Zero);  // it comes up to the kerb from a stop
        Play(0.1f);
        // Checked first, because on real wheels the climb would not test the stepping.
        ASSERT_TRUE(pilot.wheels.front()->IsSimulateWheel());
        // The sidewalk begins at z 25 and the wall's far face is at 24.5, so a car whose centre is
        // below 22 is well past the edge of either.
        const bool over = Within(4, [&] { return car.Position().z < 22; });
        EXPECT_EQ(over, climbs) << x;
        if (climbs)
            EXPECT_NEAR(car.Position().y, 0.12f, 0.05f) << "on the sidewalk";
        else
            EXPECT_LT(car.Position().y, 0.3f) << "still in front of the wall";
        // The chase is ended before the car goes back, as the next round takes a car from the same
        // pool.
        pilot.DeInit();
        PoolManager::Instance()->ReturnToPool(car);
    }
}

TEST_F(AutopilotTest, ItsLockShrinksWithSpeedAndNeverTurnsTheOtherWay) {
    // The hero is out to its right, and it steers full right.
    SceneObject& car = Car({-25, 0, 0}, 0);
    Autopilot& pilot = Pilot(car);
    pilot.InitChase(car.Get<RigidBody>());
    // MaxSpeed is in km/h, while the body's velocity is in metres per second.
    const float topSpeed = pilot.drivableVehicle->MaxSpeed / Autopilot::KmhPerMps;
    // The rows fit 60 * (1 - share / 1.2): 60 at rest, 30 at 0.6 and 0 at 1.2. At 1.8 that would
    // be -30, steering away from the hero, so the lock has to stop at 0.
    for (const auto& [share, lock] : {std::pair{0.f, 60.f}, {0.6f, 30.f}, {1.2f, 0.f}, {1.8f, 0.f}}) {
        car.Get<RigidBody>()->SetVelocity(car.Forward() * (share * topSpeed));
        // A single frame, so that the speed just set has hardly changed when the angle is read.
        Frames(1);
        EXPECT_NEAR(pilot.steeringWheels.front()->SteerAngle(), lock, 3) << share << " of its top speed";
    }
}

TEST_F(AutopilotTest, ItHasRealWheelsNearTheCameraAndWhereItIsSeenAndOnlyTurningOnesElsewhere) {
    const SceneObject& camera = Camera::Main()->Object();
    const Vec3 ahead = Normalized(Flat(camera.Forward()));
    // At 4 m the wheels are real even behind the camera, at 30 m only ahead of it, and at 50 m not
    // even there. The offsets are horizontal, so these are distances along the ground.
    for (const auto& [offset, real] : {std::pair{ahead * 4.f, true},
                                       {-ahead * 4.f, true},
                                       {ahead * 30.f, true},
                                       {-ahead * 30.f, false},
                                       {ahead * 50.f, false}}) {
        SceneObject& car = Car(Flat(camera.Position() + offset), 0);
        Autopilot& pilot = Pilot(car);
        pilot.MaxDistanceToDrop = 0;  // the hero stands by the camera: it drives on past him
        pilot.InitChase(car.Get<RigidBody>());
        // Keeps the car at its offset; at its starting speed it would move on during the two
        // frames.
        car.Get<RigidBody>()->SetVelocity(Zero);
        Frames(2);
        EXPECT_EQ(!pilot.wheels.front()->IsSimulateWheel(), real) << glm::length(offset);
        pilot.DeInit();
        PoolManager::Instance()->ReturnToPool(car);
    }
}

}  // namespace
}  // namespace Game::Vehicle
