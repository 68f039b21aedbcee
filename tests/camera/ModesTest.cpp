/*
 * Tests the camera modes for a person on foot, in flight and dead, the blends between them, and
 * the shakes laid over the view. The tests drive a body by its velocity, feed look input with
 * Turn, let time pass with Play or Frames, and then compare the view's pose. Modes need time to
 * settle, so many checks first wait for a blend, an activation or a timeout to run out. Limits and
 * speeds are largely read from the active parameters, so tuning those does not upset the tests.
 */
#include "camera/CameraTest.h"
#include "camera/modes/ThirdPersonCameraModeBIG.h"
#include "camera/shakes/EffectManager.h"
#include "camera/shakes/Shakes.h"
#include "weapons/aiming/TargetManager.h"

namespace Game::Character {
namespace {

TEST_F(CameraTest, FollowsASteadyRunWithoutJudderAtAnyFrameRate) {
    body->SetVelocity({6, 0, 3});
    for (const Modes::Type mode : {Modes::Type::ThirdPersonBig, Modes::Type::Fly}) {
        manager->SetMode(mode);
        Parameters().SetFloat("Default", "AutoYRotation", 0);
        // Waits until the view has settled, since the offset taken next is the one that must hold.
        // From there a frame of any length may shift it by no more than 4 mm, and uneven frame
        // times would show as judder.
        Play(8);
        const Vec3 offset = view->Position() - body->Position();
        for (const double frameLength : {1 / 60.0, 1 / 37.0, 1 / 144.0}) {
            for (int i = 0; i < 30; ++i) {
                Frames(1, frameLength);
                ASSERT_THAT(view->Position() - body->Position(), IsNear(offset, 0.004f)) << EnumName(mode);
            }
        }
    }
}

TEST_F(CameraTest, KeepsAFallingBodyInThePicture) {
    body->SetVelocity({0, -55, 0});
    Play(1);
    EXPECT_TRUE(manager->IsInCameraFrustrum(body->Position() + Up));
    EXPECT_FALSE(manager->IsInCameraFrustrum(view->Position() - view->Forward()));
}

TEST_F(CameraTest, TurnsByTheLookInputUpToItsLimitsAndDriftsBackLater) {
    Turn(100, -200);
    EXPECT_NEAR(Yaw(), 100, 0.1);
    EXPECT_NEAR(Pitch(), Parameters().GetFloat("RotationYMax"), 0.1);
    Turn(0, 200);
    EXPECT_NEAR(Pitch(), Parameters().GetFloat("RotationYMin"), 0.1);

    // The yaw is left alone until the timeout has run out. The drift after it ends 0.1 radians
    // from straight, which is about 5.73 degrees.
    Play(manager->GetCurrentCameraMode().As<ThirdPersonCameraModeBIG>()->AutoResetTimeout);
    EXPECT_NEAR(Yaw(), 100, 0.1);
    Play(20);
    EXPECT_NEAR(Yaw(), Degrees(0.1f), 0.3) << "it stops just short";
}

TEST_F(CameraTest, AModeThatBeginsHoldsTheViewBehindTheBodyWhateverTheLookInput) {
    const Ref<FollowCameraMode> mode = manager->GetCurrentCameraMode().As<FollowCameraMode>();
    // Reset starts the activation over, so the first turn is swallowed and the second, made once
    // ActivationTime has passed, counts in full.
    mode->Reset();
    Turn(90, 30);
    EXPECT_NEAR(Yaw(), 0, 0.5);
    Play(mode->ActivationTime);
    Turn(90, 0);
    EXPECT_NEAR(Yaw(), 90, 0.5);
}

TEST_F(CameraTest, EachPressOfAimTurnsItToTheAutoAimsTargetBriefly) {
    TargetManager& aiming = Build(R"({"TargetManager": {"enabled": false}})").Require<TargetManager>();
    aiming.UseAutoAim = true;
    aiming.AutoAimTarget = &Build(R"({"position": [10, 1, 5]})");
    float yaw = 0;
    // The yaw moves during the first 0.3 seconds of a press and stands still during the next,
    // though the button is still down. The release and the two frames after it are needed for the
    // second round to count as a new press, which goes on from the yaw reached.
    for (int press = 0; press < 2; ++press) {
        VirtualInput::Press("Aim");
        Play(0.3);
        EXPECT_GT(Yaw(), yaw + 1);
        yaw = Yaw();
        Play(0.3);
        EXPECT_NEAR(Yaw(), yaw, 0.01);
        VirtualInput::Release("Aim");
        Frames(2);
    }
}

TEST_F(CameraTest, BlendsBetweenModesWithoutAJumpEvenAcrossAPause) {
    int finished = 0;
    manager->RegisterTransitionCallback({&*manager, [&] { ++finished; }});
    // Three changes of mode cut into one another, and time stands still from frame 5 to frame 15.
    // Neither may make the view leap within a frame, and a blend that is cut short does not report
    // its end, so the callback runs once.
    for (int frame = 0; frame < 90; ++frame) {
        const Pose before = view->WorldPose();
        if (frame == 0) manager->SetMode(Modes::Type::Fly);
        if (frame == 0) manager->SetMode(Modes::Type::Dead);
        if (frame == 5 || frame == 15) Time::SetScale(frame == 5 ? 0 : 1);
        if (frame == 30) manager->ResetCameraMode();
        Frames();
        ASSERT_LT(Distance(view->Position(), before.Position), 0.3f) << frame;
        ASSERT_LT(Angle(view->Rotation(), before.Rotation), 4) << frame;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_THAT([&] { manager->SetMode(Modes::Type::RTS); }, Raises("not contains moode for 'RTS'"));
    // Frame 30 went back to the starting mode, and the refused change to RTS must leave that mode
    // in place.
    EXPECT_EQ(manager->GetCurrentCameraMode(), manager->ActivateModeOnStart);
}

// Turned round as the mode changes, he has the new view on his other side: the blend swings round him, looking at him,
// rather than through him.
TEST_F(CameraTest, AChangeOfModeSwingsRoundWhatItFollows) {
    const Vec3 behind = view->Position();
    body->Object().SetRotation(AngleAxis(180, Up));
    manager->SetMode(Modes::Type::Fly);
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        const Vec3 toBody = Flat(body->Position() - view->Position());
        ASSERT_GT(Length(toBody), 2.5f) << frame;
        ASSERT_LT(Angle(Flat(view->Forward()), toBody), 45) << frame;
    }
    // The body stands near the origin, so a negative product means that the view has changed
    // sides.
    EXPECT_LT(view->Position().z * behind.z, 0) << "behind him as he faces now";
}

TEST_F(CameraTest, InFlightItBacksAwayAndTurnsAlongThePath) {
    manager->SetMode(Modes::Type::Fly, true);
    Play(3);
    const float atRest = DistanceFromHead();
    body->SetVelocity({20, -5, 0});
    Play(4);
    EXPECT_THAT(view->Forward(), IsNear(Normalized(body->Velocity()), 0.01f));
    EXPECT_GT(DistanceFromHead(), atRest + 0.5f);

    body->SetVelocity({0, -30, 0});
    Play(3);
    // Straight down leaves no horizontal direction to take a yaw from, so the 90 degrees of the
    // earlier flight along x are kept, while the pitch stops at its limit.
    EXPECT_NEAR(Yaw(), 90, 1) << "a plunge has no heading of its own";
    EXPECT_NEAR(Pitch(), Parameters().GetFloat("RotationYMax"), 0.5);
}

TEST_F(CameraTest, CirclesTheDead) {
    manager->SetMode(Modes::Type::Dead);
    Play(2);
    const float yaw = Yaw();
    Play(2);
    // RotationSpeed is in radians per second, hence the conversion to degrees for two seconds of
    // circling.
    EXPECT_NEAR(Yaw() - yaw, 2 * Degrees(Parameters().GetFloat("RotationSpeed")), 0.5);
    EXPECT_NEAR(Pitch(), Parameters().GetFloat("Angle"), 0.1);
}

TEST_F(CameraTest, ShakesShowAndLeaveTheViewAsItWas) {
    EffectManager& effects = *EffectManager::Instance();
    // These values are set through one Create call and played through a later one, so they count
    // only if Create hands back the same effect.
    effects.Create<Fall>()->ImpactVelocity = 12;
    effects.Create<FireKick>()->KickAngle = 20;
    const Pose rest = view->WorldPose();
    std::vector<Ref<CameraEffect>> shakes{effects.Create<Fall>()};
    for (const CameraEffects::Type type : EnumValues<CameraEffects::Type>()) shakes.push_back(effects.Create(type));

    for (const Ref<CameraEffect>& shake : shakes) {
        SCOPED_TRACE(shake->Type().Name);
        float furthest = 0;
        // Watches a point 50 units ahead of the view, so that a shake that merely turns the camera
        // is seen too: 0.01 there is a turn of about 0.01 degrees.
        for (shake->Play(); shake->Playing(); Frames())
            furthest = std::max(furthest, Distance(view->WorldPose() * (Forward * 50.f), rest * (Forward * 50.f)));
        // One more frame after the end, so that the view is drawn without the effect before it is
        // compared with its rest.
        Frames();
        EXPECT_GT(furthest, 0.01f);
        EXPECT_THAT(view->Position(), IsNear(rest.Position, 0.002f));
        EXPECT_THAT(view->Forward(), IsNear(rest.Rotation * Forward, 0.0005f));
    }
}

TEST_F(CameraTest, ADipStandsStillInAPauseAndNeedsAMassAndALength) {
    Fall& fall = *EffectManager::Instance()->Create<Fall>();
    const Vec3 rest = view->Position();
    fall.ImpactVelocity = 12;
    fall.Play();
    Frames(5);
    const Vec3 dipped = view->Position();
    EXPECT_LT(dipped.y, rest.y - 0.1f);
    Time::SetScale(0);
    Frames(30);
    EXPECT_THAT(view->Position(), IsNear(dipped, 1e-5f));
    Time::SetScale(1);

    // The first round begins while the view is still down from the paused dip, so playing without
    // a mass must also bring it back to rest. The usual value is put back so that the second round
    // lacks nothing but the length.
    for (float* missing : {&fall.Mass, &fall.Length}) {
        const float usual = std::exchange(*missing, 0);
        fall.Play();
        Frames(5);
        EXPECT_THAT(view->Position(), IsNear(rest, 0.001f));
        *missing = usual;
    }
}

}  // namespace
}  // namespace Game::Character
