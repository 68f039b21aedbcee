/*
 * Puts cars through whole manoeuvres on the running physics: pulling away, shifting, cornering,
 * mounting a kerb, sinking, and being left alone. A test places a car, lets a moment pass with
 * Play, seats the hero with Drive and then works the keys, while Until runs the game to a
 * condition or a time limit. Some tests hand Until a second callable that samples the car along
 * the way, because the worst moment matters more than the end state. A key stays down until the
 * test lets it go.
 */
#include <set>

#include "CarTest.h"
#include "platform/audio/AudioSource.h"

namespace Game {
namespace {

using CarDrivingTest = CarTest;

// Far from the row of slopes and the pavement along z = 110.
constexpr Vec3 OpenGround{-90, 0, -80};

TEST_F(CarDrivingTest, PullsAwayGripsAndBrakesHardInAStraightLine) {
    DrivableCar& car = Car(OpenGround);
    Play(1);
    CarController& controller = Drive(car);
    Key("W", true);
    const float start = Time::Now();
    // The wait allows 8 seconds although the next check demands 5, so a slow car fails on its
    // time, while one that does not reach 50 stops the test here.
    ASSERT_TRUE(Until(8, [&] { return car.Speed() >= 50; }));
    EXPECT_LT(Time::Now() - start, 5) << "to 50 km/h";
    EXPECT_GE(controller.currGear, 2);

    Key("W", false);
    Key("S", true);
    const Vec3 braking = car.Position();
    ASSERT_TRUE(Until(4, [&] { return car.Speed() < 0.5f; }));
    Key("S", false);
    EXPECT_LT(Distance(car.Position(), braking), 12) << "from 50 km/h";
    // At yaw 0 the car drives along +z, so x shows only its sideways drift.
    EXPECT_NEAR(car.Position().x, OpenGround.x, 0.5f) << "it keeps its line";
    EXPECT_GT(Upright(car), 0.99f);
}

TEST_F(CarDrivingTest, TheEngineRisesThroughEachGearAndDropsAtTheShiftToTheNextLoop) {
    DrivableCar& car = Car(OpenGround);
    Play(1);
    CarController& controller = Drive(car);
    AudioSource& engine = *controller.EngineAudioSource;
    Key("W", true);
    int gear = controller.currGear;
    float pitch = engine.Pitch;
    int rises = 0, drops = 0;
    std::set<std::string> loops;
    // The result of Until is dropped on purpose: the run is there for its samples, and the checks
    // below judge them.
    Until(
        8, [&] { return car.Speed() > 80; },
        [&] {
            // Pitches are compared as a rise only within one gear. The sample that first sees a
            // new gear counts as a drop if it is lower than the last one of the old gear, and is
            // not held against the rises.
            if (controller.currGear == gear) {
                rises += engine.Pitch > pitch;
            } else {
                drops += engine.Pitch < pitch;
                gear = controller.currGear;
            }
            pitch = engine.Pitch;
            loops.emplace(engine.Clip.Name());
            EXPECT_TRUE(engine.IsPlaying());
        });
    Key("W", false);
    EXPECT_GE(gear, 4);
    EXPECT_GT(rises, 100);
    EXPECT_GE(drops, 2) << "a shift up lowers the pitch";
    // Equal sets mean that all three loops were heard and that no other clip ever played.
    EXPECT_EQ(loops, (std::set<std::string>{"EngineLow", "EngineMiddle", "EngineHigh"}));
}

TEST_F(CarDrivingTest, SteersRoundAndSlidesALittleWhenPushedSideways) {
    DrivableCar& car = Car(OpenGround);
    Play(1);
    Drive(car);
    Key("W", true);
    ASSERT_TRUE(Until(8, [&] { return car.Speed() >= 40; }));
    Key("D", true);
    Play(2);
    // The car set out along +z, so a sideways part of 0.5 means that it has turned at least 30
    // degrees, as sin 30 is 0.5.
    EXPECT_GT(car.Object().Forward().x, 0.5f) << "it turns right";
    EXPECT_GT(Upright(car), 0.95f) << "it leans, but stays on its wheels";
    Key("D", false);
    Key("W", false);

    // A shove across a car that rolls straight moves it, but its tyres soon take most of it back.
    Play(1);
    // The axis is fixed before the shove, so both readings use the same direction even if the car
    // turns meanwhile.
    const Vec3 side = car.Object().Right();
    car.MainRigidbody()->AddForce(side * 5000.f, Push::Impulse);
    Frames(1);
    const float shoved = Dot(Velocity(car), side);
    Play(0.5);
    EXPECT_GT(shoved, 4);
    EXPECT_LT(std::abs(Dot(Velocity(car), side)), 1.5f) << "the slide dies away";
    EXPECT_GT(Upright(car), 0.98f);
}

TEST_F(CarDrivingTest, ItsStabiliserHoldsItUprightInAHardTurn) {
    // The same turn without it leans further: a stabiliser that pushed the wrong way would lean it further still.
    float lean[2];
    for (const int with : {0, 1}) {
        DrivableCar& car = Car(OpenGround + Vec3{30.f * with, 0, 0});
        Play(1);
        CarController& controller = Drive(car);
        const float tuned = controller.StabilizationForce;
        // The first pass runs with no stabiliser and the second with its tuned force, on a car 30
        // to the side.
        if (!with) controller.StabilizationForce = 0;
        Key("W", true);
        Until(8, [&] { return car.Speed() >= 45; });
        Key("W", false);
        Key("A", true);
        float least = 1;
        // The condition is never true, so this runs the full 1.5 seconds and keeps the lowest
        // uprightness seen. A least of 0.95 gives a lean of 0.05, and the stabilised car must then
        // stay under 0.04.
        Until(
            1.5f, [] { return false; }, [&] { least = std::min(least, Upright(car)); });
        Key("A", false);
        lean[with] = 1 - least;
        controller.StabilizationForce = tuned;
        car.GetOut();
        Play(2);
        Hero().Object().SetActive(true);
    }
    EXPECT_GT(lean[0], 0) << "it leans at all";
    EXPECT_LT(lean[1], lean[0] * 0.8f);
}

TEST_F(CarDrivingTest, ClimbsAKerbWithoutFlippingAndThenStandsStill) {
    for (const float yaw : {0.f, 35.f}) {
        // The slanted run starts further left, as it drifts right on its way: for yaw 35, x is 10
        // - 15.2 = -5.2, and it is back at 10 after about 21.7 along z, shortly before the
        // pavement.
        DrivableCar& car = Car({10 - yaw / 2.3f, 0, 85}, yaw);
        Play(1);
        Drive(car);
        Key("W", true);
        float leastUpright = 1;
        const bool onKerb = Until(
            8, [&] { return car.Position().z > 114 && car.Position().y > 0.1f; },
            [&] { leastUpright = std::min(leastUpright, Upright(car)); });
        Key("W", false);
        Key("S", true);
        Until(4, [&] { return car.Speed() < 0.5f; });
        Key("S", false);
        EXPECT_TRUE(onKerb) << yaw;
        EXPECT_GT(leastUpright, 0.9f) << yaw;

        Play(1);
        EXPECT_LT(Length(car.MainRigidbody()->AngularVelocity()), 0.05f) << "no jitter at rest, " << yaw;
        EXPECT_LT(std::abs(Velocity(car).y), 0.02f) << "nor bobbing, " << yaw;
        car.GetOut();
        Play(2);
        PoolManager::Instance()->ReturnToPool(car);
        Hero().Object().SetActive(true);
    }
}

TEST_F(CarDrivingTest, IsHeldAtItsTopSpeedAndCoastsWithNoTorqueOnceLeft) {
    DrivableCar& car = Car({0, 0, -90});
    car.MaxSpeed = 30;
    Play(1);
    CarController& controller = Drive(car);
    Key("W", true);
    ASSERT_TRUE(Until(8, [&] { return car.Speed() >= 30; }));
    Play(2);
    EXPECT_LT(car.Speed(), 33);
    // Just under the limit the motor may pull again, so the torque is checked only if the car is
    // at or above it at this moment.
    if (car.Speed() >= controller.CalcMaxSpeed(false)) {
        for (const auto& wheel : car.wheels) EXPECT_EQ(wheel->MotorTorque(), 0) << "at the top speed";
    }

    car.GetOut();
    Play(0.1);
    // W is still held down here, so the missing torque comes from the empty seat and not from a
    // lifted pedal.
    for (const auto& wheel : car.wheels) EXPECT_EQ(wheel->MotorTorque(), 0) << "nobody drives";
    Key("W", false);
}

// Driven off the edge into the deep end of the pool with the foot down: once it is deep, the engine is dead, the pedals
// and the wheel do nothing, and the water stops it long before the far side.
TEST_F(CarDrivingTest, DeepWaterTakesTheCarFromItsDriverAndKeepsEveryoneOut) {
    DrivableCar& car = Car({137, 0, -60});
    Play(1);
    CarController& controller = Drive(car);
    Key("W", true);
    ASSERT_TRUE(Until(12, [&] { return car.DeepInWater; }));
    EXPECT_GT(car.Speed(), 30);
    const float heading = car.Object().Forward().x;
    Key("D", true);
    EXPECT_TRUE(Until(2, [&] { return std::abs(car.Speed()) < 1; }));
    // Throttle and steering stay held for another second after the stop, to show that neither
    // brings the car back to life.
    Play(1);
    Key("D", false);
    Key("W", false);
    EXPECT_LT(std::abs(car.Speed()), 1);
    EXPECT_LT(car.Position().z, 0) << "it stops in the first half of the pool";
    EXPECT_NEAR(car.Object().Forward().x, heading, 0.02f) << "it does not turn";
    EXPECT_FALSE(controller.engineEnabled);
    for (const Ref<Vehicle::SimpleWheelController>& wheel : controller.wheels) {
        EXPECT_EQ(wheel->MotorTorque(), 0);
        EXPECT_EQ(wheel->BrakeTorque(), controller.BrakeTorque);
    }
    EXPECT_FALSE(car.IsAbleToEnter());
}

TEST_F(CarDrivingTest, ACarLeftWhereNobodyPlaysGoesHome) {
    DrivableCar& car = Car({5, 0, 5});
    Play(1);
    // The camera goes as far away as the hero, so neither of them is left near the car.
    FindObject("GameCamera")->SetPosition({450, 0, 450});
    FindObject("Hero")->SetPosition({450, 0, 450});
    Play(10.5);
    EXPECT_FALSE(car.Object().IsActiveSelf());
}

}  // namespace
}  // namespace Game
