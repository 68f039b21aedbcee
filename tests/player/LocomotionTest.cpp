/*
 * Drives the hero of the "Arena" scene with posted key events and measures, frame by frame, how he
 * moves, crouches, jumps, flies and gets into cars. Speeds come from the distance between two
 * frames times 60. Blocks put into the scene make ceilings, walls and obstacles at known heights.
 * Three helpers, for climbing sensors, obstacles and tweens, are tested on their own objects or
 * points without moving him.
 */
#include "camera/CameraManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/locomotion/AnimationController.h"
#include "player/locomotion/ClimbingSensors.h"
#include "player/locomotion/ObstacleHelper.h"
#include "player/locomotion/Tweener.h"
#include "player/manager/PlayerManager.h"
#include "support/GameTest.h"
#include "vehicles/VehicleType.h"

namespace Game {
namespace {

class LocomotionTest : public GameTest {
protected:
    LocomotionTest() {
        LoadScene("Arena");
        Play(1);
    }

    static Player& Hero() { return *PlayerManager::Instance()->Player(); }
    static AnimationController& Body() { return Hero().Require<AnimationController>(); }
    static CapsuleCollider& Capsule() { return Hero().Require<CapsuleCollider>(); }

    // Only posts the event: the key stays down until it is posted as up, and nothing reacts before
    // frames run.
    static void Hold(std::string_view key, bool down = true) { Input::Post(KeyEvent{Key(key), down}); }
    void Press(std::string_view key) {
        Hold(key);
        Frames(3);
        Hold(key, false);
        Frames(3);
    }
    void Place(Vec3 position) {
        Hero().Object().SetWorldPose({position, NoRotation});
        Play(0.1);
    }
    static SceneObject& Block(Vec3 center, Vec3 size) {
        SceneObject& block = SceneObject::Create("Block");
        // The sensor test looks for walls on this layer alone, so a block on another one would go
        // unseen there.
        block.SetLayer(Layers::Named("SimpleStaticObject"));
        block.SetPosition(center);
        block.Add<BoxCollider>().SetSize(size);
        return block;
    }
};

TEST_F(LocomotionTest, EveryFrameCarriesHimEquallyFarOverKerbsStepsAndSlopes) {
    Hold("W");
    for (const auto& [sprints, speed] : {std::pair{false, 5.f}, {true, 8.f}}) {
        Hold("Left Shift", sprints);
        for (const float x : {10.f, 40.f, -20.f}) {
            Place({x, 0, 100});
            while (Hero().Position().z < 108) Frames(1);
            // The stretch from 100 to 108 is his run-up and isn't measured. From here on every
            // single frame counts, so one hitch on a kerb fails the test.
            while (Hero().Position().z < 116) {
                const float before = Hero().Position().z;
                Frames(1);
                // At 5 a second a frame covers about 0.083, and the measured speed may be off by 3
                // percent, here 0.15.
                ASSERT_NEAR((Hero().Position().z - before) * 60, speed, 0.03f * speed) << x << ", " << before;
                ASSERT_TRUE(Body().AnimOnGround) << x << ", " << before;
            }
            // Proves that the lane did lead him upwards, since a flat one would pass the checks
            // above for nothing.
            EXPECT_GT(Hero().Position().y, 0.14f);
        }
    }
}

TEST_F(LocomotionTest, APlantedFootStaysWhereItIs) {
    const SceneObject& toe = *Hero().Object().FindDescendant("toe.L");
    const float planted = toe.Position().y + 0.005f;
    // The keys are never released, so Left Ctrl and C come on top of W and he keeps walking.
    for (const char* key : {"W", "Left Ctrl", "C"}) {
        Hold(key);
        Play(1);
        float slide = 0, seconds = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 before = toe.Position();
            Frames(1);
            // The toe must be low both before and after the frame. Otherwise the swing of a foot
            // just lifting or landing would count as sliding.
            if (std::max(before.y, toe.Position().y) > planted) continue;
            slide += Length(Flat(toe.Position() - before));
            seconds += 1 / 60.f;
        }
        // The average below means little unless the foot was planted for a fair part of the four
        // seconds.
        EXPECT_GT(seconds, 0.3f) << key;
        EXPECT_LT(slide / seconds, 0.15f) << key;
    }
}

TEST_F(LocomotionTest, ARunningJumpLandsOnTheGroundAndRunsOn) {
    Hold("W");
    Play(1);
    Press("Space");
    ASSERT_FALSE(Body().AnimOnGround);
    for (int frame = 0; frame < 80; ++frame) {
        const Vec3 before = Hero().Position();
        Frames(1);
        const Vec3 velocity = (Hero().Position() - before) * 60.f;
        ASSERT_GT(velocity.z, 4.7f) << frame;
        ASSERT_GT(velocity.y, -10) << "he was snatched out of the air in frame " << frame;
    }
    EXPECT_NEAR(Hero().Position().y, 0, 0.002f);
}

TEST_F(LocomotionTest, HeNeitherStandsUpNorJumpsUnderALowCeiling) {
    Hold("C");
    Play(0.5);
    // Centred at 2 and 1 high, the block has its underside at 1.5, too low for a standing capsule
    // of 1.8.
    SceneObject& ceiling = Block({0, 2, 0}, {4, 1, 4});
    Hold("C", false);
    Play(0.5);
    EXPECT_EQ(Body().CurAnimState(), AnimState::Crouch);

    // The underside is now at 2.1: enough to stand up, but with only 0.3 to spare not enough to
    // jump.
    ceiling.SetPosition({0, 2.6f, 0});
    Play(0.5);
    Press("Space");
    EXPECT_EQ(Body().CurAnimState(), AnimState::Move);
    EXPECT_TRUE(Body().AnimOnGround);
}

TEST_F(LocomotionTest, InitialisingAgainDoesNotTakeACrouchOrAFlightForNormal) {
    for (const char* key : {"C", "F"}) {
        Hold(key);
        Play(0.25);
        ASSERT_NE(Body().CurAnimState(), AnimState::Move);
        // Called in the middle of a crouch or flight. Were the capsule and drag of that moment
        // stored as the normal ones, the height and drag checked at the end would be wrong.
        Body().Initialization();
        Hold(key, false);
        Play(0.6);
    }
    Press("F");
    Play(0.5);
    EXPECT_NEAR(Capsule().Height(), 1.8f, 0.011f);
    EXPECT_EQ(Hero().MainRigidbody()->Drag(), 0);
}

TEST_F(LocomotionTest, AFlightGivesBackOnlyTheImmunityThatItTook) {
    Hero().SetRDExpInvul(true);
    Press("F");
    ASSERT_TRUE(Hero().RDCollInvul());
    // The explosion immunity was there before the flight and is set again during it, so it must
    // outlast the flight. The collision immunity came with the flight and has to go with it.
    Body().SetExplosionInvulStatus(true);
    Hero().Resurrect();
    EXPECT_FALSE(Hero().RDCollInvul());
    EXPECT_TRUE(Hero().RDExpInvul());
}

TEST_F(LocomotionTest, ALostWallIsKeptForAFewChecksWhoseCountCarriesOverToTheNextGap) {
    // The wall's face is at z 250.4 and its top at y 2, so the upper ray meets it from 1.5 and
    // passes over it from 3, while the lower one at 0.5 keeps meeting it.
    Block({0, 1, 250.5f}, {4, 2, 0.2f});
    Play(0.1);
    SceneObject& body = SceneObject::Create("Feeler");
    body.SetPosition({0, 0, 250});
    auto& sensors = body.Add<Character::ClimbingSensors>();
    sensors.playerTransform = body;
    sensors.HookLayerMask = LayerMask::Of("SimpleStaticObject");
    sensors.BottomPoint = SceneObject::Create("Bottom", body);
    sensors.BottomPoint->SetPosition({0, 0.5f, 250});
    sensors.TopPoint = SceneObject::Create("Top", body);
    const auto seesWall = [&] {
        sensors.TopPoint->SetPosition({0, 1.5f, 250});
        return sensors.CheckWall();
    };
    // Checks in a row with the upper ray over the wall's top that still report it, up to `most`.
    const auto keptFor = [&](int most) {
        sensors.TopPoint->SetPosition({0, 3, 250});
        int kept = 0;
        while (kept < most && sensors.CheckWall()) ++kept;
        return kept;
    };
    ASSERT_TRUE(seesWall());
    EXPECT_EQ(keptFor(4), 4);
    ASSERT_TRUE(seesWall());
    // Ten checks are forgiven in all. The first gap used 4 and seeing the wall again did not give
    // them back, so 6 remain. Running out starts the count afresh, which is why the last gap gets
    // the full 10.
    EXPECT_EQ(keptFor(20), 6);
    ASSERT_TRUE(seesWall());
    EXPECT_EQ(keptFor(20), 10);
}

TEST_F(LocomotionTest, AnObstacleIsJudgedByItsHeightAndTheRoomAboveIt) {
    const auto ahead = [](float x) {
        return ObstacleHelper::FindObstacle({x, 0, 108}, Forward, 3, 3, LayerMask::All()).Type;
    };
    using enum ObstacleType;
    for (const auto& [x, type] :
         {std::pair{56, ObstacleLow}, {62, ObstacleMedium}, {68, ObstacleHigh}, {110, None}, {-20, None}}) {
        EXPECT_EQ(ahead(x), type) << x;
    }
    // The same obstacle counted as low a moment ago. A block with its underside at 2.4 takes away
    // the room above it, so there is nothing left to climb.
    Block({56, 3, 111}, {4, 1.2f, 2.2f});
    EXPECT_EQ(ahead(56), None);
}

// Each way into and out of a car that the vehicle code asks for plays its own clip, and ends in the seat or on his
// feet; "right" is the flag that he stands nearer the car's right-hand side.
TEST_F(LocomotionTest, EachWayIntoAndOutOfACarPlaysItsClipAndEndsInTheSeatOrOnHisFeet) {
    struct Way {
        const char* name;
        bool in, force, right, jump;
        std::string_view clip, then;
    };
    Animator& animator = *Body().MainAnimator;
    // The order matters: each way out starts from the seat that the way in before it ended in. The
    // last row has no end state, because a ragdoll takes over from the clip.
    for (const auto& [name, in, force, right, jump, clip, then] : {
             Way{"in by the left door", true, false, false, false, "Left", "Seated"},
             Way{"out by the left door", false, false, false, false, "Left", "Grounded"},
             Way{"in by the right door", true, false, true, false, "Right", "Seated"},
             Way{"out by the right door", false, false, true, false, "Right", "Grounded"},
             Way{"in, pulling the driver out", true, true, false, false, "Forced", "Seated"},
             Way{"jumping out, which a ragdoll goes on with", false, false, false, true, "Jump", ""},
         }) {
        SCOPED_TRACE(name);
        Body().GetInOutVehicle(Vehicle::VehicleType::Car, in, force, right, jump, /*jumpInAir=*/false);
        Frames(2);
        EXPECT_TRUE(animator.IsIn(clip)) << animator.State().Name;
        if (then.empty()) continue;
        // Gives the clip up to three seconds at 60 frames each, and stops early once the end state
        // is reached.
        for (int frame = 0; frame < 180 && !animator.IsIn(then); ++frame) Frames();
        EXPECT_TRUE(animator.IsIn(then)) << animator.State().Name;
    }
}

TEST_F(LocomotionTest, TweensEndOnTheirTargetsAndMayStartOthersOrLoseTheirObject) {
    SceneObject &box = SceneObject::Create("Box"), &doomed = SceneObject::Create("Doomed");
    Tweener& tweener = *Tweener::Instance();
    tweener.MoveTo(doomed, Up, 1);
    // A rotation of no length still has to land on its target and call back, and the callback adds
    // a tween while the tweener is at work.
    tweener.RotateTo(box, FromEuler(0, 90, 0), 0, [&] { tweener.MoveTo(box, Right * 10.f, 1); });
    // The object goes while its tween is still running, which must not disturb the others.
    doomed.Destroy();
    Play(0.54);
    EXPECT_THAT(box.Forward(), IsNear(Right, 0.001f));
    EXPECT_NEAR(box.Position().x, 5, 0.25f);
    Play(0.6);
    // Exact equality is meant: the last step has to set the target itself and not merely come
    // close.
    EXPECT_EQ(box.Position(), Right * 10.f);
}

}  // namespace
}  // namespace Game
