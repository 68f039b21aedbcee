/*
 * Drives a test car about the yard and judges its wheels by how the car moves: in a straight line,
 * in bends, over a kerb, on a slope and after a jump. Park puts a fresh car in place and gathers
 * its wheels, and Launch builds on it to send the car rolling. The tests then step the physics and
 * sample the car. Torques stay as the car was spawned until SetTorques or Launch changes them.
 */
#include "YardTest.h"
#include "platform/physics/Wheel.h"

namespace Platform {
namespace {

constexpr float KmH = 1 / 3.6f;

class WheelTest : public YardTest {
protected:
    void Park(const Pose& at) {
        if (car) car->Object().SetActive(false);
        car = Spawn("TestCar", at).Get<RigidBody>();
        wheels = car->GetAllInChildren<Wheel>();
    }
    void SetTorques(float motor, float brake) {
        for (const Ref<Wheel>& wheel : wheels) wheel->SetMotorTorque(motor), wheel->SetBrakeTorque(brake);
    }
    void Launch(Vec3 from, float speed) {
        Park({from});
        SetTorques(0, 0);
        car->SetVelocity(Forward * speed);
        Steps(5);
    }
    Pose At() const { return car->Object().SteppedPose(); }
    Vec3 LocalVelocity() const { return Inverse(At().Rotation) * car->Velocity(); }
    // Compares only the up axes, so a turn about the vertical counts as no tilt.
    float Tilt() const { return Angle(At().Rotation * Up, Up); }
    bool IsGrounded() const {
        return std::ranges::all_of(wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
    }

    Ref<RigidBody> car;
    std::vector<Ref<Wheel>> wheels;
};

TEST_F(WheelTest, Reaches120InAStraightLineAndStopsOnLockedWheelsWithoutABounce) {
    Park({{0, 0, -90}});
    SetTorques(150, 0);
    int steps = 0;
    for (; LocalVelocity().z < 120 * KmH && steps < 200; ++steps) {
        car->AddLocalForce({0, 0, 16'000});
        Steps(1);
        ASSERT_TRUE(IsGrounded());
    }
    EXPECT_LT(steps, 160);
    EXPECT_NEAR(At().Position.x, 0, 0.02f);
    // 33.3 m/s over a radius of 0.35 m is 95.2 rad/s, or about 909 turns a minute.
    EXPECT_NEAR(wheels[0]->Rpm(), 120 * KmH / 0.35f * 60 / (2 * Pi), 20);

    SetTorques(0, 800'000);
    const float brakesAt = At().Position.z;
    float slowest = 0, highest = 0, tilt = 0;
    Steps(250, [&] {
        ASSERT_TRUE(IsGrounded());
        ASSERT_EQ(wheels[0]->Rpm(), 0);
        slowest = std::min(slowest, car->Velocity().z);
        highest = std::max(highest, At().Position.y);
        tilt = std::max(tilt, Tilt());
    });
    EXPECT_TRUE(car->IsAsleep());
    EXPECT_NEAR(At().Position.z - brakesAt, 44, 4);
    EXPECT_NEAR(At().Position.x, 0, 0.1f);
    EXPECT_GT(slowest, -0.05f);
    EXPECT_LT(highest, 0.01f);
    EXPECT_LT(tilt, 3);
}

TEST_F(WheelTest, CornersWithoutSpinningOrRolling) {
    for (const auto& [speed, steer] : {std::pair{50.f, 8.f}, {50.f, 30.f}, {50.f, -30.f}, {120.f, 30.f}}) {
        Launch({0, 0, -300}, speed * KmH);
        // Relies on the front pair coming first in the order of GetAllInChildren.
        for (const int front : {0, 1}) wheels[front]->SetSteerAngle(steer);
        float drift = 0, tilt = 0, turned = 0;
        Steps(250, [&] {
            if (LocalVelocity().z < speed * KmH) car->AddLocalForce({0, 0, 16'000});
            ASSERT_TRUE(IsGrounded());
            drift = std::max(drift, Angle(LocalVelocity(), Forward));
            tilt = std::max(tilt, Tilt());
            // Summed from the yaw rate, as a heading alone could not tell a turn beyond 180
            // degrees from a smaller one.
            turned += Degrees(car->AngularVelocity().y) * Time::StepLength;
        });
        SCOPED_TRACE(fmt::format("{} km/h, steered by {}", speed, steer));
        EXPECT_GT(turned * Sign(steer), speed < 100 ? 150 : 80);
        EXPECT_LT(drift, 10);
        EXPECT_LT(tilt, 6);
    }
}

TEST_F(WheelTest, TakesAKerb) {
    for (const float speed : {2.f, 14.f, 30.f}) {
        for (const float x : {10.f, 0.f}) {
            SCOPED_TRACE(fmt::format("{} m/s at x = {}", speed, x));
            // Launch runs five steps, which at 50 a second cover speed / 10 metres, so the car is
            // at z = 104 when the count starts. At 30 m/s it sets off from 101 and then goes 36 m
            // in 60 steps.
            Launch({x, 0, 104 - speed / 10}, speed);
            float tilt = 0;
            Steps(TruncateToInt(50 * (speed < 5 ? 16 : 36) / speed), [&] { tilt = std::max(tilt, Tilt()); });
            EXPECT_GT(LocalVelocity().z, speed * 0.9f);
            EXPECT_NEAR(At().Position.y, x > 0 ? 0.15f : 0.075f, 0.02f);
            EXPECT_LT(tilt, 8);
            EXPECT_TRUE(IsGrounded());
        }
    }
}

TEST_F(WheelTest, StaysWhereItIsParkedEvenIfKeptAwake) {
    const Vec3 onSlope{-60, 15 * std::tan(Radians(10)), 125};
    const Quat uphill = FromEuler(-10, 0, 0);
    // In the third pose the yaw is multiplied on the right, so it turns the car about its own up
    // axis and leaves it flat on the slope.
    for (const auto& [pose, allowed] : {std::pair{Pose(), 0.01f},
                                        {Pose{onSlope, uphill}, 0.05f},
                                        {Pose{onSlope, uphill * FromEuler(0, 90, 0)}, 0.05f}}) {
        Park(pose);
        // A sleeping body cannot creep, so it is woken after each of the 3000 steps.
        Steps(60 * 50, [&] { car->Wake(); });
        EXPECT_THAT(At().Position, IsNear(pose.Position, allowed));
    }
    Park({onSlope, uphill});
    SetTorques(0, 0);
    Steps(100);
    // 9.81 * sin(10°) is 1.7 m/s², so two seconds of free rolling give at most 3.4 m/s, backwards
    // as the nose points uphill.
    EXPECT_NEAR(LocalVelocity().z, -3.3f, 0.15f) << "without its brakes it rolls free";
}

TEST_F(WheelTest, SwitchesOffAndOnAtSpeedWithoutAJolt) {
    Launch({0, 0, -90}, 25);
    for (const bool on : {false, true, false, true}) {
        for (const Ref<Wheel>& wheel : wheels) wheel->SetEnabled(on);
        car->Object().FindChild("Skid")->SetActive(!on);
        Steps(40, [&] {
            ASSERT_THAT(car->Velocity(), IsNear(Vec3(0, 0, 25), 0.05f));
            ASSERT_NEAR(At().Position.y, 0, 0.003f);
            ASSERT_LT(Tilt(), 0.2f);
        });
        EXPECT_EQ(IsGrounded(), on);
    }
    EXPECT_NEAR(wheels[0]->WorldPose().Position.y, 0.35f, 0.005f);
    EXPECT_THAT(wheels[0]->GroundHit()->Normal, IsNear(Up, 1e-4f));
}

TEST_F(WheelTest, LandsAHighJumpOnItsWheels) {
    // A fall of 12 m takes about 1.6 s, some 78 of the 200 steps, and the rest is time to settle.
    Launch({0, 12, -50}, 20);
    Steps(200);
    EXPECT_TRUE(IsGrounded());
    EXPECT_NEAR(At().Position.y, 0, 0.01f);
    EXPECT_GT(LocalVelocity().z, 12);
}

}  // namespace
}  // namespace Platform
