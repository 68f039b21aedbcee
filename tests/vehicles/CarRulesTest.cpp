/*
 * Checks the rules behind a car one by one, mostly by setting its state or sending it a made-up
 * contact instead of driving it there. Tests that need unusual cars write templates that extend
 * the ordinary ones and change a few fields. Cars, seats and details go back to a pool, so several
 * tests look at what is still attached after a return. Leaving a car starts a release that
 * finishes later, which makes the length of the Play after GetOut part of what is tested.
 */
#include "CarTest.h"
#include "camera/CameraManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Wheel.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "support/Matchers.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game {
namespace {

using CarRulesTest = CarTest;

TEST_F(CarRulesTest, ShiftsUpAboveEachStepAndBackToNeutralWhenItStops) {
    // A single gear comes in where a last one would, and nothing follows it.
    WriteContent(
        {{"vehicles/OneGear.template.json", R"({"extends": "CarController", "CarController": {"GearsCount": 1}})"},
         {"vehicles/OneGearCar.template.json",
          R"({"extends": "Hatchback", "DrivableCar": {"VehicleControllerPrefab": "template:OneGear"}})"}});
    LoadScene("Arena");
    CarController& single = Drive(Car({20, 0, 0}, 0, "OneGearCar"));
    // With one gear the whole 70 is a single step: 69 stays in neutral, 71 takes gear 1, and 99
    // finds no gear above it.
    EXPECT_NEAR(single.speedToNextGear, 70, 0.01f);
    for (const auto& [gear, speed, after] : {std::tuple{0, 69.f, 0}, {0, 71.f, 1}, {1, 99.f, 1}}) {
        single.currGear = gear;
        single.speed = speed;
        single.shiftGearTimer = 0;
        single.ShiftGears(1);
        EXPECT_EQ(single.currGear, after) << gear << " at " << speed;
    }

    DrivableCar& car = Car({0, 0, 0});
    Play(0.5);
    CarController& controller = Drive(car);
    const float n = controller.speedToNextGear;
    // The table below is built from n, so a wrong step stops the test here instead of failing case
    // after case.
    ASSERT_NEAR(n, 14, 0.01f) << "a tenth of 70 % of 100 km/h for each of five steps";
    struct Case {
        int gear;
        float speed;
        float throttle;
        int after;
    };
    // With n at 14, gear 2 holds at 27 and gives way to 3 at 29, and gear 4 gives way to 5 at 57.
    // Slowing down takes one gear at a time, from 3 to 2 at 14, but a speed below zero drops from
    // 3 straight to neutral.
    const Case cases[]{
        {0, n + 1, 1, 1},     {1, n + 1, 1, 2},                        // the first two gears share their threshold
        {2, 2 * n - 1, 1, 2}, {2, 2 * n + 1, 1, 3}, {6, 7 * n, 1, 6},  // none above the last
        {3, n, 1, 2},         {3, -1, -1, 0},                          // slowing down, and stopping
        {0, n + 1, 0.1f, 0},  {4, 4 * n + 1, 1, 5},                    // no shift without the throttle
    };
    for (const Case& test : cases) {
        controller.currGear = test.gear;
        controller.speed = test.speed;
        // Cleared for every case, so that the wait after one shift cannot hold back the next.
        controller.shiftGearTimer = 0;
        controller.ShiftGears(test.throttle);
        EXPECT_EQ(controller.currGear, test.after) << test.gear << " at " << test.speed;
    }
    controller.ShiftGears(1);
    EXPECT_EQ(controller.currGear, 5) << "each shift waits for the one before";
}

TEST_F(CarRulesTest, ACrashHurtsByItsSpeedFromSevenMetresASecondWhicheverWayItIsSigned) {
    DrivableCar& car = Car({0, 0, 0});
    // Ground that stands up: it hurts as a wall does, and makes no sound.
    SceneObject& wall = Build(R"({"layer": "Terrain", "BoxCollider": {"Size": [4, 2, 0.5]}})", "Wall");
    wall.SetPosition({0, 1, 5});
    Play(0.5);
    Vehicle::VehicleStatus& status = *car.GetVehicleStatus();
    // From 7 metres a second the harm is ten points for each metre a second, whatever the sign: 7
    // costs 70 and -8 costs 80, while 6.9 costs nothing.
    for (const auto& [speed, damage] : {std::pair{6.9f, 0.f}, {7.f, 70.f}, {-8.f, 80.f}}) {
        // Health is filled up again first, so that each case measures its own damage and not the
        // sum so far.
        status.Initialization(true);
        // The wall is 0.5 thick and centred on z = 5, so its near face lies at 4.75, with a normal
        // that points back at the car.
        const ContactPoint point{{0, 1, 4.75f}, {0, 0, -1}};
        // The contact only views the point through a span, so the point has to outlive the call
        // that sends it.
        const Contact crash{.Own = status.MainCollider,
                            .Other = wall.Get<BoxCollider>(),
                            .Points = std::span(&point, 1),
                            .Point = point.Position,
                            .Normal = point.Normal,
                            .RelativeVelocity = {0, 0, -speed}};
        car.Object().SendContact(Hook::ContactEnter, crash);
        EXPECT_FLOAT_EQ(status.Health->Max - status.Health->Current, damage) << speed;
    }
}

TEST_F(CarRulesTest, TheRopeLetsAParkedCarsBrakesGoAndYanksItTowardHim) {
    const SceneObject& view = Character::CameraManager::Instance()->ViewCamera->Object();
    // The view is flattened before it is normalised, so that the 12 units are measured along the
    // ground however far the camera looks down.
    const Vec3 ahead = Normalized(Flat(view.Forward()));
    DrivableCar& car = Car(Flat(view.Position() + ahead * 12.f), 90);
    Play(1);
    const auto wheels = car.Object().GetAllInChildren<Wheel>();
    // At least one brake has to be on beforehand, or the zero torques at the end would prove
    // nothing.
    ASSERT_TRUE(std::ranges::any_of(wheels, [](const Ref<Wheel>& wheel) { return wheel->BrakeTorque() > 0; }));

    Key("Q", true);
    Frames(3);
    Key("Q", false);
    ASSERT_TRUE(Until(2, [&] { return Dot(Velocity(car), -ahead) > 1; })) << "toward him";
    for (const Ref<Wheel>& wheel : wheels) EXPECT_EQ(wheel->BrakeTorque(), 0);
}

TEST_F(CarRulesTest, OnlyTheFreeSideLetsHimOutAndTheRightSideCountsAsTheLeftDoor) {
    DrivableCar& car = Car({0, 0, 0});
    Play(0.5);
    EXPECT_TRUE(car.PointOnTheLeft({3, 0, 0})) << "the side of +right";
    EXPECT_FALSE(car.PointOnTheLeft({-3, 0, 0}));
    EXPECT_FALSE(car.PointOnTheLeft({0, 0, 3})) << "a tie";
    // True asks for the side that PointOnTheLeft calls left, which is the one along +right, and
    // its point is the second in the list.
    EXPECT_EQ(car.GetExitPosition(true), car.VehiclePoints.EnterFromPositions[1]->Position());

    const LayerMask walls = LayerMask::Of("SimpleStaticObject");
    Vec3 offset;
    // The result says whether the side asked for is blocked, and the offset says where to go
    // instead. With nothing in the way it is false, and the offset leads out on that very side,
    // here along -right.
    EXPECT_FALSE(car.IsDoorBlockedOffset(walls, nullptr, offset, false));
    EXPECT_EQ(offset, -car.Object().Right() * car.ExitLeftMinDistance);

    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Center": [-1.5, 1, 0], "Size": [0.3, 2, 6]}})");
    // The wall fills x from -1.65 to -1.35, on the side asked for, so the offset changes to the
    // other side.
    EXPECT_TRUE(car.IsDoorBlockedOffset(walls, nullptr, offset, false));
    EXPECT_EQ(offset, car.Object().Right() * car.ExitRightMinDistance);

    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Center": [1.5, 1, 0], "Size": [0.3, 2, 6]}})");
    // With a wall on both sides the only way left is up, over the roof.
    EXPECT_TRUE(car.IsDoorBlockedOffset(walls, nullptr, offset, false));
    EXPECT_EQ(offset, car.Object().Up() * car.ExitUpMinDistance);
}

TEST_F(CarRulesTest, AParkedCarRestsOnItsBodyUntilSomeoneTouchesItOrDrivesIt) {
    DrivableCar& car = Car({-20, 0, -20});
    Play(1);
    EXPECT_TRUE(car.wheels.front()->IsSimulateWheel());
    EXPECT_NEAR(car.Position().y, 0, 0.1f) << "the stretched body stands in for the wheels";

    SceneObject& passerBy = Build(R"({"layer": "Character", "BoxCollider": {"Size": [0.5, 1.8, 0.5]}})");
    // The point lies 0.85 to the car's -x side at waist height, and the contact closes at a mere
    // 0.5, so it is a touch and not a crash.
    const ContactPoint point{car.Position() + Vec3{-0.85f, 0.9f, 0}, {1, 0, 0}};
    car.Object().SendContact(Hook::ContactEnter, {.Own = car.GetVehicleStatus()->MainCollider,
                                                  .Other = passerBy.Get<BoxCollider>(),
                                                  .Points = std::span(&point, 1),
                                                  .Point = point.Position,
                                                  .Normal = point.Normal,
                                                  .RelativeVelocity = {0.5f, 0, 0}});
    EXPECT_FALSE(car.wheels.front()->IsSimulateWheel()) << "he must meet its wheels, not a box";
    passerBy.Destroy();
    // Half a second is time enough for the car to sink or hop if its real wheels did not take over
    // the weight.
    Play(0.5);
    EXPECT_NEAR(car.Position().y, 0, 0.1f);

    // Content that keeps the factor at 1 keeps the wheels as they are.
    DrivableCar& fixed = Car({-30, 0, -20});
    Play(0.5);
    fixed.GetVehicleStatus()->CoverWheelsHeightFactor = 1;
    fixed.SwitchWheelState(true);
    EXPECT_TRUE(fixed.wheels.front()->IsSimulateWheel());
}

TEST_F(CarRulesTest, AQuickReturnToTheWheelFinishesTheReleaseFirst) {
    // A car with a cheap far model and a plain collider to stand on, both of which the release puts back.
    WriteContent({{"vehicles/Parked.template.json", R"({
        "extends": "Hatchback",
        "DrivableCar": {"SimpleModel": "Far", "VehicleSubstrateColider": "Substrate", "Wheels": "Wheels"},
        "/Far": {},
        "/Substrate": {"BoxCollider": {"Center": [0, 0.3, 0], "Size": [1.7, 0.6, 3.6]}}
    })"}});
    LoadScene("Arena");
    DrivableCar& car = Car({-20, 0, -20}, 0, "Parked");
    Play(0.5);
    Drive(car);
    Play(0.5);
    car.GetOut();
    // This is shorter than the release takes, so the next Drive arrives while the old controller
    // is still waiting to be let go.
    Play(0.3);
    CarController& again = Drive(car);
    // Two seconds outlast the earlier release. Had it stayed pending, it would strike now and put
    // the far model and the plain collider back under a car that is being driven.
    Play(2);
    EXPECT_TRUE(again.IsInitialized);
    EXPECT_EQ(car.controller, &again);
    EXPECT_TRUE(car.Wheels->IsActiveSelf()) << "the late release left his car on its wheels";
    EXPECT_FALSE(car.SimpleModel->IsActiveSelf());

    // And a car that goes back to its pool while a release waits takes it home with it.
    car.GetOut();
    // Again too short for the release to finish by itself, so whatever is gone after the return
    // was let go by the return.
    Play(0.2);
    PoolManager& pool = *PoolManager::Instance();
    pool.ReturnToPool(car);
    EXPECT_FALSE(car.oldController);
    EXPECT_FALSE(again.IsInitialized);

    // One that goes home while he drives it lets its controller go, and the controller its details and wheels.
    DrivableCar& driven = Car({-20, 0, -20}, 0, "Parked");
    Play(0.5);
    const CarController& held = Drive(driven);
    Play(0.5);
    // The wheels are collected before the car goes home, so that the same ones can be looked at
    // afterwards.
    const auto wheels = driven.Object().GetAllInChildren<Vehicle::SimpleWheelController>();
    pool.ReturnToPool(driven);
    EXPECT_FALSE(held.IsInitialized || held.VehicleSpecific);
    // The count covers every car that used these details, so the first car's must be back as well
    // as this one's.
    EXPECT_EQ(pool.GetConfig("HatchbackDetails")->ItemsInUse, 0);
    for (const auto& wheel : wheels) EXPECT_FALSE(wheel->PlayerInThisVehicle);
}

TEST_F(CarRulesTest, ASeatThatGoesBackToItsPoolLeavesTheCarEmptyUnlessTheHeroHasTakenIt) {
    PoolManager& pool = *PoolManager::Instance();
    const auto seatDriver = [&](DrivableCar& car) -> Vehicle::DummyDriver& {
        Vehicle::DummyDriver& driver = *pool.GetFromPool<Vehicle::DummyDriver>(Template::Load("CityDriver"));
        // The driver is hung on the car before InitDriver links the two; after that the car's
        // CurrentDriver is the driver's own status.
        driver.Object().SetParent(car.Object(), Keep::LocalPose);
        driver.InitDriver(car);
        return driver;
    };
    DrivableCar& car = Car({-20, 0, -20});
    Play(0.5);
    const Vehicle::DummyDriver& driver = seatDriver(car);
    // Without this the next comparison could pass with both sides null.
    ASSERT_TRUE(car.CurrentDriver);
    EXPECT_EQ(car.CurrentDriver, driver.DriverStatus);

    // A dead driver's seat goes home before his body does: this car must not keep it as another car's driver.
    pool.ReturnToPool(driver.driverStatusGO);
    EXPECT_FALSE(car.CurrentDriver);

    // The hero who has taken a car over keeps his seat when its driver of the city goes home.
    DrivableCar& taken = Car({-30, 0, -20});
    Play(0.5);
    Vehicle::DummyDriver& pulledOut = seatDriver(taken);
    const Ref<Enemy::DriverStatus> heroSeat = Build(R"({"DriverStatus": {}})", "HeroSeat").Get<Enemy::DriverStatus>();
    // The takeover is staged by hand: a seat that is not the city driver's becomes the current
    // one, and the car is noted as the hero's last.
    taken.CurrentDriver = heroSeat;
    PlayerInteractionsManager::Instance()->LastDrivableVehicle = taken;
    pool.ReturnToPool(pulledOut);
    EXPECT_EQ(taken.CurrentDriver, heroSeat);
    // The link to the city driver is cut even though the hero's seat stays, so the car keeps no
    // hold on a pooled object.
    EXPECT_FALSE(taken.DummyDriver);
}

TEST_F(CarRulesTest, ACarWithoutSoundsDetailsOrTopSpeedStillDrives) {
    WriteContent({{"vehicles/Plain.template.json", R"({
        "extends": "Hatchback",
        "DrivableCar": {"VehicleSpecificPrefab": null, "SoundsPrefab": null, "MaxSpeed": 0, "WaterSensor": null},
        "/Water": null
    })"}});
    LoadScene("Arena");
    DrivableCar& car = Car({0, 0, 0}, 0, "Plain");
    Play(0.5);
    CarController& controller = Drive(car);
    Key("W", true);
    Play(1);
    Key("W", false);
    // A second of full throttle leaves a car without a top speed in neutral.
    EXPECT_EQ(controller.currGear, 0);
    EXPECT_FALSE(car.DeepInWater);
    car.GetOut();
    // The extra second lets the release run too, with no details or sounds to give back.
    Play(1);
}

TEST_F(CarRulesTest, ACarTemplateWithoutItsControllerHealthOrDoorsIsAMistake) {
    const std::pair<const char*, const char*> mistakes[]{
        {R"({"extends": "Hatchback", "DrivableCar": {"VehicleControllerPrefab": null}})", "VehicleControllerPrefab"},
        {R"({"extends": "Hatchback", "/Body": {"VehicleStatus": null}})", "VehicleStatus"},
        {R"({"extends": "Hatchback", "DrivableCar": {"VehiclePoints": {"EnterFromPositions": []}}})",
         "EnterFromPositions"},
    };
    for (const auto& [json, problem] : mistakes) {
        WriteContent({{"vehicles/Broken.template.json", json}});
        // Each matcher needs a throw of its own, so the template is loaded twice: the message has
        // to name the template and also the field at fault.
        EXPECT_THAT([] { Template::Load("Broken"); }, Raises("Broken")) << json;
        EXPECT_THAT([] { Template::Load("Broken"); }, Raises(problem)) << json;
    }
}

// Two things that the hero leaves behind him: the doors of a car that an officer opens are that car's colour, not the
// colour of the car that the hero drove last; and wheels that grew while his car flew are their own size once he is
// out.
TEST_F(CarRulesTest, DoorsKeepTheirCarsColourAndWheelsTheirSizeWhenTheHeroIsGone) {
    DrivableCar& van = Car({-20, 0, -20}, 0, "Van");
    DrivableCar& police = Car({0, 0, 0}, 0, "PoliceCar");
    Play(0.5);
    // The van gets a colour index of its own, so that a door tinted after the wrong car can show.
    van.m_ColorIndex = 3;
    PlayerInteractionsManager::Instance()->LastDrivableVehicle = van;
    police.OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, false);
    const Ref<Vehicle::CarSpecific> doors = police.vehicleSpecific.As<Vehicle::CarSpecific>();
    ASSERT_TRUE(doors);
    for (const Ref<MeshRenderer>& door : doors->m_Renderers) EXPECT_EQ(door->Tint, police.GetVehicleColor());

    Drive(van);
    const auto wheels = van.Object().GetAllInChildren<Vehicle::SimpleWheelController>();
    const float size = wheels.front()->Wheel->Radius();
    // Growth in flight is imitated by setting each radius to 1.4 times its size: a wheel of 0.35
    // would become 0.49.
    for (const auto& wheel : wheels) wheel->Wheel->SetRadius(size * 1.4f);
    van.GetOut();
    // No time passes between GetOut and this check, so the size has to be restored within the call
    // and not by the later release. Every wheel is held to the front one's radius, which presumes
    // that all of them start out equal.
    for (const auto& wheel : wheels) EXPECT_FLOAT_EQ(wheel->Wheel->Radius(), size);
}

}  // namespace
}  // namespace Game
