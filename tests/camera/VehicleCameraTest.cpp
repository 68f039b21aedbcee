/*
 * Tests the camera behind a vehicle: how it follows speed and heading, how it stays out of the
 * bodywork and walls, and how it treats a car that has just been left. The fixture sets a car
 * apart from the person and makes it the camera's target; the tests then move the car by velocity
 * or by placing it, and check the view frame by frame. Values that a mode or the collision keeps
 * to itself are read by name through ReadValue, so renaming those fields breaks the tests.
 */
#include "camera/CameraTest.h"
#include "camera/collision/CameraCollision.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Inspect.h"

namespace Game::Character {
namespace {

/// The shipped camera of cars, behind a weightless saloon-sized body that the camera is told to look through, as a
/// driven car tells it.
class VehicleCameraTest : public CameraTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the manager and the body used below come from it.
        CameraTest::SetUp();
        // Without gravity and with its rotation frozen, the car keeps the velocity and heading a
        // test gives it, and needs no ground.
        car = &Build(R"({"layer": "BigDynamic", "RigidBody": {"UsesGravity": false, "FrozenRotation": "XYZ"},
                         "/Body": {"layer": "BigDynamic", "IgnoreCollision": {},
                                   "BoxCollider": {"Center": [0, 0.8, 0], "Size": [1.8, 1.4, 4.6]}}})")
                   .Require<RigidBody>();
        car->Object().SetPosition({20, 0, 0});
        // The person is put far from the car, so that his body is not in the camera's way.
        body->Object().SetPosition({0, 0, 40});
        manager->SetCameraTarget(&car->Object());
        mode = manager->SetMode(Modes::Type::ThirdPersonVehicle, true);
        Play(2);
    }

    float Watched(std::string_view name) { return ReadValue(*mode, name).AsFloat(); }
    // Works in the car's own space, so it holds when the car is turned or on its back. The half
    // sizes 0.9, 0.7 and 2.3 and the centre height 0.8 repeat the box built in SetUp and must
    // change with it. With a margin of 0.1, a point 0.95 to the side still counts as inside.
    bool InTheCar(Vec3 point, float margin) const {
        const Vec3 local = car->Object().ToLocalPoint(point);
        return std::abs(local.x) < 0.9f + margin && std::abs(local.z) < 2.3f + margin &&
               std::abs(local.y - 0.8f) < 0.7f + margin;
    }

    Ref<RigidBody> car;
    Ref<CameraMode> mode;
};

TEST_F(VehicleCameraTest, MeasuresTheVehiclesOwnSpeedAndBacksAwayByItWithOrWithoutADeadZone) {
    for (const char* deadZone : {R"(["Vector2", 0.12, 0.2])", R"(["Vector2", 0, 0])"}) {
        SCOPED_TRACE(deadZone);
        Parameters().Deserialize(fmt::format(R"({{"Default": {{"DeadZone": {}}}}})", deadZone));
        // Going to another mode and back makes the vehicle mode begin anew with the dead zone just
        // read.
        manager->SetMode(Modes::Type::ThirdPersonBig);
        manager->SetMode(Modes::Type::ThirdPersonVehicle);
        car->SetVelocity({0, 0, 15});
        Play(3);
        EXPECT_NEAR(ReadValue(*mode, "targetVelocity").AsList().at(2).AsFloat(), 15, 0.01);
        // The rollback grows in proportion to speed: the set distance times SpeedRollback times
        // the 15 units per second of the car.
        const float rollback = Parameters().GetFloat("Distance") * Parameters().GetFloat("SpeedRollback") * 15;
        EXPECT_NEAR(Watched("rollbackDistance"), rollback, 0.01);
        car->SetVelocity(Zero);
        Play(1);
    }
}

TEST_F(VehicleCameraTest, GoesBehindTheVehicleAtFirstAndLaterBehindTheWayItMoves) {
    car->Object().SetRotation(AngleAxis(90, Up));
    manager->SetMode(Modes::Type::ThirdPersonBig);
    manager->SetMode(Modes::Type::ThirdPersonVehicle);
    // The look input is pushed to the side all through the start, and yet the view must stay
    // behind the car, which faces 90 degrees.
    for (int frame = 0; frame < 45; ++frame) Turn(-3, 0);
    EXPECT_NEAR(Yaw(), 90, 0.5) << "held behind it";
    EXPECT_NEAR(Pitch(), Parameters().GetFloat("DefaultYRotation"), 0.5);

    // Forwards at 60 km/h, backwards at 25, and standing, each after a look to the side and up.
    const std::tuple<Vec3, float> cases[] = {{{60 / 3.6f, 0, 0}, 90}, {{-25 / 3.6f, 0, 0}, -90}, {Zero, 30}};
    // Driving forwards brings the view to the heading of 90 and reversing to -90, while a standing
    // car leaves the yaw at the 30 that the look gave it. The pitch goes back to its default in
    // each case.
    for (const auto& [velocity, yaw] : cases) {
        Play(1);
        car->SetVelocity(velocity);
        Turn(30 - Yaw(), 20);
        // Stops a tenth of a second before the timeout, when the look must still stand; the 4.4
        // seconds after that leave about 4.3 for the return.
        Play(Parameters().GetFloat("AutoResetTimeout") - 0.1f);
        EXPECT_NEAR(Yaw(), 30, 0.5) << "waits after the look";
        Play(4.4);
        // Compares by the shortest way round, so that -90 and 270 count as the same heading.
        EXPECT_NEAR(DeltaAngle(Yaw(), yaw), 0, 1) << velocity.x;
        EXPECT_NEAR(Pitch(), Parameters().GetFloat("DefaultYRotation"), 0.5) << velocity.x;
    }
}

TEST_F(VehicleCameraTest, FollowsWithoutJudderAtAnyFrameRateAndEasesOverAKerb) {
    car->SetVelocity({0, 0, 30});
    Play(6);
    const Vec3 offset = view->Position() - car->Position();
    for (const double frameLength : {1 / 60.0, 1 / 37.0, 1 / 144.0}) {
        for (int i = 0; i < 30; ++i) {
            Frames(1, frameLength);
            ASSERT_THAT(view->Position() - car->Position(), IsNear(offset, 0.004f)) << frameLength;
        }
    }
    // Up a kerb of 12 cm, all at once.
    car->Object().SetPosition(car->Position() + Up * 0.12f);
    float height = view->Position().y;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        // At 0.025 a frame the rise of 0.12 has to be spread over at least five frames, and after
        // 60 the old offset must be back.
        ASSERT_LT(std::abs(view->Position().y - height), 0.025f) << frame;
        height = view->Position().y;
    }
    EXPECT_NEAR(view->Position().y - car->Position().y, offset.y, 0.01f);
}

TEST_F(VehicleCameraTest, NeverGoesIntoTheCarOrAWallBehindItEvenOnItsBack) {
    // The inner faces of the two walls lie at z = -3.4 + 0.2 = -3.2 and x = 23.2 - 0.2 = 23, the
    // limits checked below.
    Block({20, 5, -3.4f}, {20, 10, 0.4f});
    Block({23.2f, 5, 0}, {0.4f, 10, 20});
    // A fixed seed repeats the same drive and looks at each run, so a failing frame can be found
    // again.
    RandomStream random(3);
    for (const bool onItsBack : {false, true}) {
        SCOPED_TRACE(onItsBack);
        // Upside down its box is as high above the ground as upright.
        car->Object().SetWorldPose({{20, onItsBack ? 1.6f : 0, 0}, AngleAxis(onItsBack ? 180 : 0, Forward)});
        int overTheRoof = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            if (frame % 60 == 0) car->SetVelocity({random.Range(-0.3f, 0.3f), 0, random.Range(-2.f, 2.f)});
            // Sends the car back towards z = 0, faster the further it has strayed, so that it
            // stays near the wall without driving into it.
            if (car->Position().z < -0.2f || car->Position().z > 3) car->SetVelocity({0, 0, -car->Position().z});
            random.Chance(0.1f) ? Turn(random.Range(-90.f, 90.f), random.Range(-30.f, 30.f)) : Frames();
            ASSERT_FALSE(InTheCar(view->Position(), 0.1f)) << frame;
            // The corners of the near plane are checked and not just the camera's position, since
            // a corner can cut into a wall while the camera is still in front of it.
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
                const Vec3 nearCorner = manager->ViewCamera->ViewportRay(corner).Origin;
                ASSERT_GT(nearCorner.z, -3.2f) << frame;
                ASSERT_LT(nearCorner.x, 23) << frame;
            }
            const Vec3 fromCar = view->Position() - car->Position();
            // Counts the frames in which the view is above the roof, which is 1.5 high, and within
            // half a unit of the car's outline. Without this count the test could pass with the
            // walls never having forced the camera up.
            overTheRoof += std::abs(fromCar.x) < 1.4f && std::abs(fromCar.z) < 2.8f && view->Position().y > 1.7f;
        }
        EXPECT_GT(overTheRoof, 100) << "the walls leave it no room behind";
    }
}

TEST_F(VehicleCameraTest, KeepsOutOfTheBodyAsItIsNowAndNotAsItWasWhenItGotIn) {
    // The body grows round where the camera is, as a car's hull can stretch.
    const Vec3 camera = car->Object().ToLocalPoint(view->Position());
    // Makes the box reach one unit beyond the camera on each axis: a camera 5 behind the centre
    // gets a half length of 6. The camera thus starts well inside and must be out from the first
    // frame on.
    const Vec3 size = 2.f * (glm::abs(camera - Vec3(0, 0.8f, 0)) + 1.f);
    car->Object().FindChild("Body")->Require<BoxCollider>().SetSize(size);
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        const Vec3 local = car->Object().ToLocalPoint(view->Position()) - Vec3(0, 0.8f, 0);
        // Inside means inside on all three axes at once, so being clear on a single one is enough.
        ASSERT_FALSE(glm::all(glm::lessThan(glm::abs(local), size / 2.f))) << frame << ": in the body";
    }
}

TEST_F(VehicleCameraTest, LooksThroughTheCarThatHeLeavesUntilHeIsOutOfItAndNoLonger) {
    // A hatchback's hull and cabin, which the camera does not look through by itself, driven at 54 km/h.
    const Ref<RigidBody> other =
        &Build(R"({"layer": "BigDynamic", "RigidBody": {"UsesGravity": false, "FrozenRotation": "XYZ"},
                   "/Hull": {"BoxCollider": {"Center": [0, 0.58, 0], "Size": [1.7, 0.6, 3.8]}},
                   "/Cabin": {"BoxCollider": {"Center": [0, 1.15, -0.25], "Size": [1.5, 0.55, 2.1]}}})")
             .Require<RigidBody>();
    other->Object().SetPosition({-10, 0, 0});
    manager->SetCameraTarget(&other->Object());
    manager->SetMode(Modes::Type::ThirdPersonVehicle);
    Play(1);

    // He jumps out: followed by his hips, which are still in the car under its roof, and ride along with it.
    body->Object().Require<Collider>().SetEnabled(false);
    // He sits 0.45 to the left of the car's middle, within the hull's half width of 0.85. His
    // collider is off, so the car does not push him out.
    body->Object().SetPosition({-10.45f, 0.5f, 0});
    manager->SetMode(Modes::Type::ThirdPersonBig);
    manager->SetCameraTarget(&body->Object());
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    // Both get the same velocity, so he keeps his place in the car while it drives.
    for (const Ref<RigidBody>& moving : {other, body}) moving->SetVelocity({0, 0, 15});
    // Lets the blend from the vehicle mode run out, so that the distances below belong to the new
    // mode alone.
    Play(manager->TransitionTimeMax());
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        // As far as it stands from him at rest, and not against his back.
        ASSERT_GT(DistanceFromHead(), 2.5f) << frame << ": not against his back";
    }
    EXPECT_TRUE(ReadValue(*collision, "vehicleLeft").AsBool());

    // Once he is out, the car is in the way like any other, even where he was.
    for (const Ref<RigidBody>& moving : {other, body}) moving->SetVelocity(Zero);
    // At 2.5 to the side he is clear of the hull, and that ends the exception for this car. Back
    // at 0.45 below, the same place as before, the car now pushes the camera in close to him.
    body->Object().SetPosition(other->Position() + Vec3(-2.5f, 0.5f, 0));
    Play(1);
    EXPECT_FALSE(ReadValue(*collision, "vehicleLeft").AsBool());
    body->Object().SetPosition(other->Position() + Vec3(-0.45f, 0.5f, 0));
    Play(1);
    EXPECT_LT(DistanceFromHead(), 3);
}

}  // namespace
}  // namespace Game::Character
