/*
 * Drives rigid bodies through a built yard in fixed steps of 0.02 s and compares where they end
 * up, and how fast, with values worked out by hand. A test builds its bodies, pushes or edits them
 * between steps or from a callback, lets Steps run the simulation and then reads velocity or pose.
 * The first tests isolate single rules on bodies without gravity; later ones add contacts, stacks,
 * materials, driven capsules, fast shots and joints. The last uses whole frames instead of steps,
 * because it checks the smoothed motion that a camera sees.
 */
#include "YardTest.h"
#include "platform/physics/Joint.h"

namespace Platform {
namespace {

class BodyTest : public YardTest {
protected:
    /// 20 kg, and as hard to turn about any axis as 10/3 kg·m².
    RigidBody& Floating(Vec3 position = {0, 50, 0}) {
        // With gravity and angular drag off, a velocity changes only through what the test itself
        // does, so the expected values can be exact.
        RigidBody& body = Crate(position);
        body.SetUsesGravity(false);
        body.SetAngularDrag(0);
        return body;
    }
};

TEST_F(BodyTest, PushesWaitForTheStepAndComeOnTopOfAWrittenVelocity) {
    RigidBody& body = Floating();
    // Pushes are gathered until the step and added to whatever velocity was written last. On 20
    // kg, the impulse of 40 gives 2 m/s on top of the written 1. The two forces give 2000 / 20 *
    // 0.02 = 2 m/s upward, and 50 * 0.02 + 2 = 3 m/s go forward.
    body.AddImpulse({40, 0, 0});
    body.AddForce({0, 1000, 0});
    body.AddForce({0, 1000, 0});
    body.AddForce({0, 0, 50}, Push::Acceleration);
    body.AddForce({0, 0, 2}, Push::VelocityChange);
    body.SetVelocity({1, 0, 0});
    EXPECT_EQ(body.Velocity(), Vec3(1, 0, 0));
    // Three steps rather than one: a force that was still held after its step would show as 6 m/s
    // upward instead of 2.
    Steps(3);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(3, 2, 3), 1e-4f)) << "a force lasts one step";

    EachStep([&] {
        body.AddImpulse({0, 100, 0});
        // Writing the velocity after the push must not discard the push: 100 / 20 = 5 m/s remain.
        body.SetVelocity(Zero);
    });
    Steps(1);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 5, 0), 1e-4f));
    EXPECT_THAT([&] { body.AddForce(Vec3(std::nanf(""))); }, Raises("push"));
}

TEST_F(BodyTest, TurnsByTorqueLeverAndExplosionWithinItsLimits) {
    RigidBody &levered = Floating({0, 50, 0}), &frozen = Floating({10, 50, 0}), &capped = Floating({20, 50, 0});
    RigidBody &blown = Floating({30, 50, 0}), &spared = Floating({40, 50, 0}), &weighted = Floating({50, 50, 0});
    // The lever is half a metre to the left, so an impulse of 10 gives a turning impulse of 5
    // about Y, and 5 / (10/3) = 1.5 rad/s.
    levered.AddForceAt({0, 0, 10}, {-0.5f, 50, 0}, Push::Impulse);
    frozen.Object().SetEuler({0, 90, 0});
    // The frozen axis is the body's own. Turned by 90 degrees, its Z lies along world X, so the
    // local push of 3 about Z is lost and the 1 about local X comes out as -1 about world Z.
    frozen.SetFrozenRotation(Axes::Z);
    frozen.AddLocalTorque({1, 0, 3}, Push::VelocityChange);
    capped.SetMaxAngularSpeed(2);
    capped.AddTorque({0, 1e6f, 0});
    // The blast fades linearly with the distance to the body's surface, not to its centre. The
    // first crate's near face is 2 m away, so it gets 200 * (1 - 2/4) = 100, or 5 m/s; the second
    // lies beyond the radius of 4.
    for (RigidBody* body : {&blown, &spared}) body->AddExplosion(200, {27.5f, 50, 0}, 4, 0, Push::Impulse);
    // A free body turns about its centre of mass, so that point must stay in place while the
    // object's origin swings around it.
    weighted.SetCenterOfMass(Vec3(0, -0.5f, 0));
    weighted.SetAngularVelocity({3, 0, 0});
    Steps(10);

    EXPECT_THAT(levered.AngularVelocity(), IsNear(Vec3(0, 1.5f, 0), 1e-3f));
    EXPECT_THAT(frozen.AngularVelocity(), IsNear(Vec3(0, 0, -1), 1e-3f));
    EXPECT_THAT(capped.AngularVelocity(), IsNear(Vec3(0, 2, 0), 1e-3f));
    EXPECT_THAT(blown.Velocity(), IsNear(Vec3(5, 0, 0), 1e-3f));
    EXPECT_EQ(spared.Velocity(), Zero);
    EXPECT_THAT(weighted.Object().SteppedPose() * Vec3(0, -0.5f, 0), IsNear(Vec3(50, 49.5f, 0), 1e-3f));
}

TEST_F(BodyTest, DragIsLinearInTheStepAndNeverReverses) {
    // A step scales the velocity by 1 - drag * 0.02. Drag 5 leaves 9 of 10 m/s; drag 80 would give
    // a factor of -0.6, which is held at zero. The drag also serves as the X position, which keeps
    // the two bodies apart.
    for (const auto& [drag, left] : {std::pair{5.f, 9.f}, {80.f, 0.f}}) {
        RigidBody& body = Floating({drag, 50, 0});
        body.SetDrag(drag);
        body.SetVelocity({0, 0, 10});
        Steps(1);
        EXPECT_NEAR(body.Velocity().z, left, 1e-4f);
    }
}

TEST_F(BodyTest, KeepsItsVelocityWhenMovedButNotIntoItsNextLife) {
    RigidBody& body = Floating();
    body.SetVelocity({5, 0, 0});
    Steps(3);
    body.Object().SetPosition({7, 20, 7});
    EXPECT_EQ(body.Position(), Vec3(7, 20, 7));
    // One step at 5 m/s adds 0.1 m to the place that was written, so the move neither stops the
    // body nor counts as speed.
    Steps(1);
    EXPECT_THAT(Where(body), IsNear(Vec3(7.1f, 20, 7), 1e-4f));

    // Switching off drops both the velocity of 5 m/s and this push, which was still waiting for
    // its step.
    body.AddImpulse({0, 100, 0});
    body.Object().SetActive(false);
    body.Object().SetActive(true);
    Steps(1);
    EXPECT_EQ(body.Velocity(), Zero);

    body.Object().SetActive(false);
    // A velocity written while the body is inactive belongs to its next life and survives the
    // switching on.
    body.SetVelocity({0, 0, 3});
    body.Object().SetActive(true);
    Steps(1);
    EXPECT_EQ(body.Velocity(), Vec3(0, 0, 3));
}

TEST_F(BodyTest, APushWhileInactiveWaitsOnlyForTheNextStep) {
    RigidBody& body = Floating();
    // With no step in between, the push is still there when the body returns. Steps that pass
    // while it is away use the push up.
    for (const int stepsAway : {0, 3}) {
        body.Object().SetActive(false);
        body.AddForce(Right, Push::VelocityChange);
        Steps(stepsAway);
        body.Object().SetActive(true);
        Steps(1);
        EXPECT_EQ(body.Velocity(), stepsAway == 0 ? Right : Zero);
    }
}

TEST_F(BodyTest, AKinematicBodyFollowsItsParentAndADynamicOneDoesNot) {
    RigidBody &carrier = Floating(), &rider = Floating({0, 55, 0}), &loose = Floating({0, 60, 0});
    rider.SetKinematic(true);
    for (RigidBody* body : {&rider, &loose}) body->Object().SetParent(carrier.Object());
    Steps(40);
    // The loose body has to be asleep first, so that the parent's move is tried on a sleeper too.
    ASSERT_TRUE(loose.IsAsleep());
    carrier.SetVelocity({10, 0, 0});
    Steps(25);
    EXPECT_THAT(Where(loose), IsNear(Vec3(0, 60, 0), 1e-3f));
    // The carrier has gone 10 * 0.5 = 5 m, and its kinematic child with it. The ray starts at 58,
    // below the height of the loose body, so it can only meet the rider first.
    EXPECT_EQ(Physics::Raycast({5, 58, 0}, Down)->Body, &rider);
}

TEST_F(BodyTest, BodiesComeAndGoUnderLiveColliders) {
    SceneObject& table = BuildAt({0, 3, 0}, R"({"/Top": {"BoxCollider": {"Size": [2, 0.2, 2]}},
                                                "/Leg": {"BoxCollider": {"Center": [0, -0.5, 0]}}})");
    RigidBody& load = Crate({0, 3.6f, 0});
    Steps(50);
    EXPECT_TRUE(load.IsAsleep());

    // Until now the table's colliders stood without a body. Given one, they fall until the leg,
    // which reaches 1 m below the table's origin, meets the ground; the sleeping load must wake
    // and ride down to 1 + 0.1 + 0.5 = 1.6.
    RigidBody& body = table.Add<RigidBody>();
    body.SetMass(50);
    Steps(100);
    EXPECT_THAT(Where(table), IsNear(Vec3(0, 1, 0), 0.02f));
    EXPECT_THAT(Where(load), IsNear(Vec3(0, 1.6f, 0), 0.03f));

    // With the leg shrunk to nothing, the table comes to lie on its top, which is 0.1 thick on
    // either side of the origin.
    table.FindChild("Leg")->Require<BoxCollider>().SetSize(Zero);
    table.FindChild("Leg")->Require<BoxCollider>().SetCenter(Zero);
    Steps(100);
    EXPECT_NEAR(Where(table).y, 0.1f, 0.01f);

    body.Destroy();
    Steps(2);
    // The colliders outlive the body and go on as still ones. The ray passes beside the load,
    // which reaches only 0.5 m from the middle.
    EXPECT_FALSE(Physics::Raycast({0.9f, 5, 0.9f}, Down)->Body);
    table.Destroy();
    Steps(50);
    EXPECT_NEAR(Where(load).y, 0.5f, 0.01f);
}

TEST_F(BodyTest, AStackComesToRestWithoutSinkingAndWakesWhenItsBaseGoes) {
    std::vector<RigidBody*> stack;
    // Each crate starts 0.1 m above the one below and 0.05 m to its side, so the stack has to land
    // and settle slightly askew.
    for (int i = 0; i < 4; ++i) stack.push_back(&Crate({0.05f * i, 0.6f + 1.1f * i, 0}));
    Steps(150);
    EXPECT_TRUE(stack.back()->IsAsleep());
    EXPECT_THAT(Where(*stack.back()), IsNear(Vec3(0.15f, 3.5f, 0), 0.03f));

    stack.front()->Object().SetActive(false);
    Steps(100);
    EXPECT_NEAR(Where(*stack.back()).y, 2.5f, 0.02f);
}

TEST_F(BodyTest, MaterialsSwapLiveAndZeroFrictionWins) {
    RigidBody& crate = Spawn("TestCrate", {{-40, 3.45f, 118}, FromEuler(-20, 0, 0)}).Require<RigidBody>();
    Steps(50);
    const Vec3 held = Where(crate);
    Steps(250);
    EXPECT_THAT(Where(crate), IsNear(held, 0.001f));
    crate.Require<Collider>().SetMaterial(Content::Load<PhysicsMaterial>("Slippery"));
    Steps(50);
    // Without friction, one second on the 20 degree slope gives g * sin(20), about 3.36 m/s,
    // whatever the slope itself is made of.
    EXPECT_NEAR(Length(crate.Velocity()), 9.81f * std::sin(Radians(20)), 0.05f);

    auto& ball = BuildAt({0, 5.5f, 0}, R"({"RigidBody": {}, "SphereCollider": {"Material": {"Bounce": 0.5}}})");
    float fastestRise = 0;
    Steps(60, [&] { fastestRise = std::max(fastestRise, ball.Require<RigidBody>().Velocity().y); });
    // The ball falls 5 m before it touches and lands at about 9.9 m/s; a bounce of 0.5 returns
    // half of that.
    EXPECT_NEAR(fastestRise, 5, 0.2f);
}

TEST_F(BodyTest, NothingSnagsOnSeams) {
    // The tops of these boxes form a floor at height 10 with a seam every 4 m. It runs from -92 to
    // 108, so even 40 m/s for 4 s, from -81 to 79, stays on it.
    for (int i = 0; i < 50; ++i) BuildAt({-90.f + 4 * i, 9.5f, 0}, R"({"BoxCollider": {"Size": [4, 1, 8]}})");
    for (const float floor : {0.f, 10.f}) {
        for (const float speed : {1.5f, 8.f, 40.f}) {
            RigidBody &crate = Crate({-81, floor + 0.5f, -2}), &walker = Walker({-81, floor, 2});
            // A few degrees of turn make the crate's edges cross the seams at a slant.
            crate.Object().SetEuler({0, speed, 0});
            crate.Require<Collider>().SetMaterial(Content::Load<PhysicsMaterial>("Slippery"));
            for (RigidBody* body : {&crate, &walker}) body->SetVelocity({speed, 0, 0});
            float jolt = 0, sunk = 0;
            Steps(200, [&] {
                for (RigidBody* body : {&crate, &walker})
                    jolt = std::max(jolt, Distance(body->Velocity(), {speed, 0, 0}));
                // The walker's position is at its feet, the crate's at its centre, hence the extra
                // 0.5.
                sunk = std::max({sunk, floor - Where(walker).y, floor + 0.5f - Where(crate).y});
            });
            EXPECT_LT(jolt, 0.05f) << speed << " m/s at height " << floor;
            EXPECT_LT(sunk, 0.005f) << speed << " m/s at height " << floor;
            for (RigidBody* body : {&crate, &walker}) body->Object().SetActive(false);
        }
    }
}

TEST_F(BodyTest, ADrivenCapsuleTakesKerbsAndSlopesAndStandsStillAtWalls) {
    struct Walk {
        const char* Over;
        Vec3 From;
        float Speed;
        float EndZ, EndY;
    };
    for (const Walk& walk : {Walk{"kerb", {10, 0, 108}, 2, 112, 0.15f},
                             {"kerb", {10, 0, 100}, 10, 125, 0.15f},
                             {"slope", {-40, 0, 105}, 8, 126, 5.46f},
                             {"steps", {40, 0, 108}, 3, 112, 0.9f}}) {
        RigidBody& walker = Walker(walk.From);
        // The limit of 300 steps ends the walk of a capsule that got stuck, and the check of its
        // place then fails.
        for (int i = 0; i < 300 && Where(walker).z < walk.EndZ; ++i) {
            // Falling speed is kept so that gravity still works, but upward speed is cut, or the
            // walker would fly off the top of a kerb or slope.
            walker.SetVelocity({0, std::min(walker.Velocity().y, 0.f), walk.Speed});
            Steps(1);
        }
        EXPECT_THAT(Where(walker), IsNear(Vec3(walk.From.x, walk.EndY, walk.EndZ), 0.2f)) << walk.Over;
        walker.Object().SetActive(false);
    }

    RigidBody& walker = Walker({110, 0, 109});
    EachStep([&] { walker.SetVelocity({0, 0, 8}); });
    Steps(10);
    Steps(100, [&] { ASSERT_THAT(Where(walker), IsNear(Vec3(110, 0, 109.7f), 0.002f)); });
}

TEST_F(BodyTest, SmallFastBodiesAreStoppedButPassWhatTheyMiss) {
    for (const char* shape : {R"("SphereCollider": {"Radius": 0.03})", R"("BoxCollider": {"Size": [0.06, 0.06, 0.06]})",
                              R"("CapsuleCollider": {"Radius": 0.03, "Height": 0.4, "Axis": "Z"})"}) {
        const auto shoot = [&](Vec3 from, Vec3 velocity) {
            SceneObject& shot = BuildAt(from, fmt::format(R"({{"RigidBody": {{"UsesGravity": false}}, {}}})", shape));
            shot.Require<RigidBody>().SetVelocity(velocity);
            Steps(20);
            shot.SetActive(false);
            return Where(shot);
        };
        // A shot covers 1.2 m in a step. Shifting the start by 0.17 m at a time tries different
        // points within that step at which the obstacle is met.
        for (float lead = 0; lead < 1.2f; lead += 0.17f) {
            EXPECT_LT(shoot({85, 3, 100 + lead}, {5, 0, 60}).z, 110) << shape;
            EXPECT_GT(shoot({0, 5 + lead, 0}, {0, -60, 5}).y, 0) << shape;
            // This one flies past the obstacle and must not be slowed or turned: 60 m/s for 0.4 s
            // is 24 m.
            EXPECT_THAT(shoot({95.07f, 3, 100 + lead}, {0, 0, 60}), IsNear(Vec3(95.07f, 3, 124 + lead), 0.01f))
                << shape;
        }
    }
}

TEST_F(BodyTest, HingesKeepTheirLimitsAndFixedJointsTheirPose) {
    SceneObject& tank = BuildAt({0, 0.5f, 0}, R"({"RigidBody": {"Mass": 8000}, "BoxCollider": {"Size": [3, 1, 5]},
        "/Turret": {"position": [0, 0.7, 0], "RigidBody": {"Mass": 500}, "BoxCollider": {},
                    "HingeJoint": {"Axis": [0, 1, 0], "Limited": true, "MinAngle": -20, "MaxAngle": 160},
                    "/Barrel": {"position": [0, 0.2, 1.5], "RigidBody": {"Mass": 40}, "FixedJoint": {},
                                "BoxCollider": {"Size": [0.2, 0.2, 2]}}}})");
    SceneObject &turret = *tank.FindChild("Turret"), &barrel = *turret.FindChild("Barrel");
    // The second stop is the lower limit: 340 degrees is the same turn as -20.
    for (const auto& [torque, stop] : {std::pair{600.f, 160.f}, {-600.f, 340.f}}) {
        Steps(200, [&] { turret.Require<RigidBody>().AddTorque({0, torque, 0}); });
        EXPECT_LT(Angle(turret.LocalRotation(), FromEuler(0, stop, 0)), 1.5f);
        // Dynamic bodies don't follow their parent objects, so these local poses show how far the
        // joints have given way.
        EXPECT_THAT(turret.LocalPosition(), IsNear(Vec3(0, 0.7f, 0), 0.011f));
        EXPECT_THAT(barrel.LocalPosition(), IsNear(Vec3(0, 0.2f, 1.5f), 0.011f));
        EXPECT_LT(Angle(barrel.LocalRotation(), NoRotation), 1.5f);
    }
}

/// Keeps a camera behind a body, and notes where the body is seen in each frame.
class Chaser final : public Component {
public:
    Ref<SceneObject> Target;
    bool PerStep = false;
    std::vector<float> Seen, Shown;

private:
    void OnPhysicsStep() override {
        if (PerStep) Follow();
    }
    void OnAfterFrame() override {
        if (!PerStep) Follow();
        // The gap between body and camera is what a viewer sees as judder, while the camera's own
        // place shows whether the world behind would jerk.
        Seen.push_back(Target->Position().z - Position().z);
        Shown.push_back(Position().z);
    }
    void Follow() { Object().SetPosition(Lerp(Position(), Target->Position() + Back * 5.f, 10 * Time::Delta())); }
};

TEST_F(BodyTest, ShowsNoJudderUnderEitherCamera) {
    for (const bool perStep : {false, true}) {
        RigidBody& body = Floating({perStep ? 10 : 0, 50, 0});
        body.SetVelocity({0, 0, 20});
        Chaser& chaser = SceneObject::Create("Camera").Add<Chaser>();
        chaser.Target = body.Object();
        chaser.PerStep = perStep;
        // Turning it in every frame, as root motion does, must not spoil the smoothing of its place.
        for (int i = 0; i < 180; ++i) {
            Frames();
            body.Object().Rotate({0, 1, 0});
        }
        // The first 120 frames let the camera catch up, as its lag settles gradually. After that,
        // gap and pace must be constant: 20 m/s is a third of a metre in each frame of 1/60 s,
        // although steps and frames don't coincide.
        for (size_t i = 120; i < chaser.Seen.size(); ++i) {
            ASSERT_NEAR(chaser.Seen[i], chaser.Seen[i - 1], 1e-3f) << "per step: " << perStep;
            ASSERT_NEAR(chaser.Shown[i] - chaser.Shown[i - 1], 20.f / 60, 1e-3f) << "per step: " << perStep;
        }
    }
}

}  // namespace
}  // namespace Platform
