/*
 * Starts each of the hero's powers, cuts it short in each of several ways and checks that he can
 * walk normally afterwards. The fixture supplies the steps: StartAt() gives a clean beginning,
 * ComeDown() ends what may outlast the interruption, and ExpectToWalk() looks for leftovers in the
 * animator, capsule, rope, kick, drag and camera. Input goes through posted key events, so a key
 * that is held down stays down until its release is posted.
 */
#include "PlayerTest.h"
#include "camera/CameraManager.h"
#include "camera/config/Config.h"
#include "interface/hud/UIGame.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/kick/SuperKick.h"

namespace Game {
namespace {

class PowersTest : public PlayerTest {
protected:
    PowersTest() {
        // The base constructor has just switched these landings off. The hero takes the setting
        // over in UpdateOnFallImpact(), so the call has to follow the change.
        Body().useSuperheroLandings = true;
        Hero().UpdateOnFallImpact();
    }

    static CapsuleCollider& Capsule() { return Hero().Require<CapsuleCollider>(); }
    static void Hold(std::string_view key, bool down = true) { Input::Post(KeyEvent{Key(key), down}); }

    void Press(std::string_view key) {
        // Some frames pass both with the key down and after its release, so that the game sees the
        // two as separate events.
        for (const bool down : {true, false}) {
            Hold(key, down);
            Frames(3);
        }
    }

    /// Rested, and with the camera behind him.
    void StartAt(Vec3 position) {
        Hero().Object().SetWorldPose({position, NoRotation});
        Hero().Resurrect();
        Play(0.7);
    }

    void LookUp() {
        Input::Post(MouseMoveEvent{{0, 150}});
        Play(0.2);
    }

    void PutCrate(Vec3 place) {
        crate = Build(R"({"layer": "SmallDynamic", "BoxCollider": {"Size": [3, 3, 1]}, "PseudoDynamicObject": {}})");
        // The crate is 3 m high, so raising its middle by 1.5 stands it on the ground at the given
        // place.
        crate->SetPosition(place + Up * 1.5f);
        Play(0.1);
    }

    /// Deep water rises over his head, wherever he is, and he comes out of it somewhere else.
    void Flood() {
        SceneObject& water = Build(
            R"({"layer": "Water", "BoxCollider": {"Center": [0, -20, 0], "Size": [200, 40, 200], "IsTrigger": true}})");
        // The box is 40 high with its middle 20 below its own origin, so the origin marks the
        // surface, here 4 m above his position.
        water.SetPosition(Hero().Position() + Up * 4.f);
        Play(1);
        if (Hero().IsFlying()) Press("F");
        // S is pressed only if he is on a wall, to climb down into the water. Otherwise this posts
        // a mere release.
        Hold("S", Body().IsWallClimbing());
        Play(1);
        Hold("S", false);
        EXPECT_TRUE(Within(4, [] { return Hero().IsSwiming && Body().MainAnimator->IsIn("Swimming"); }));
        // The water reaches 100 m each way from where he was, which leaves this corner dry. He has
        // to leave it before it is destroyed, so that he comes out by moving.
        Hero().Object().SetPosition({-300, 0, -300});
        Play(0.1);
        water.Destroy();
    }

    void Pause() {
        FindInScene<UIGame>()->Pause();
        Frames(2);
        const Vec3 place = Hero().Position();
        Frames(120);
        // Exact equality: even a slow drift over 120 frames would show.
        EXPECT_EQ(Hero().Position(), place);
        FindInScene<UIGame>()->Resume();
    }

    /// Flight and a wall outlast some interruptions, and the player ends them.
    void ComeDown() {
        // A knock-down or a death first has to run its course, because keys can end a flight or a
        // climb only for a hero who is up again. The waits do not fail by themselves;
        // ExpectToWalk() judges the result.
        Within(20, [] { return Hero().IsLive() && !Hero().IsDead(); });
        Play(3);
        if (Hero().IsFlying()) Press("F");
        Hold("S", Body().IsWallClimbing());
        Within(15, [] { return Body().AnimOnGround; });
        Hold("S", false);
        Play(4);
    }

    void ExpectToWalk() {
        ASSERT_TRUE(Hero().IsLive());
        EXPECT_TRUE(Body().MainAnimator->IsIn("Grounded") && Body().CurAnimState() == AnimState::Move);
        EXPECT_TRUE(Capsule().IsEnabled() && Capsule().Axis() == CapsuleAxis::Y);
        EXPECT_THAT(Hero().Object().Up(), IsNear(Up, 1e-3));
        // These holds are counted, so a power that took one and never gave it back shows up here.
        EXPECT_FALSE(Hero().RDCollInvul() || Hero().RDExpInvul());
        EXPECT_FALSE(Body().RopeIsActive() || SuperKick::IsInKickState() || Hero().IsInWater);
        EXPECT_EQ(Hero().MainRigidbody()->Drag(), 0);
        const CameraManager& camera = *CameraManager::Instance();
        EXPECT_EQ(camera.CameraTarget, &Hero().Object());
        EXPECT_EQ(camera.GetCurrentCameraMode(), camera.ActivateModeOnStart);
        EXPECT_EQ(camera.GetCurrentCameraMode()->Configuration()->GetCurrentMode(), "Default");

        // Level ground at the origin, whatever place the power was started from.
        Hero().Object().SetPosition(Zero);
        Hold("W");
        Play(1.5);
        EXPECT_NEAR(Length(Hero().MainRigidbody()->Velocity()), 5, 0.3f);
        EXPECT_NEAR(Hero().Position().y, 0, 0.01f);
        Hold("W", false);
    }

    Ref<SceneObject> crate;
};

TEST_F(PowersTest, HeWalksAgainAfterAnyPowerIsCutShort) {
    // The commas run the steps in order, and the last expression is the result: whether the power
    // really began. Without that check a power that never started would pass every ending.
    const std::tuple<const char*, Vec3, std::function<bool()>> powers[] = {
        {"vault", {62, 0, 108.5f}, [&] { return Press("Space"), !Capsule().IsEnabled(); }},
        {"wall", {110, 3, 109.6f}, [&] { return Body().IsWallClimbing(); }},
        {"glide", {0, 18, 0}, [&] { return Within(1, [] { return Body().IsGliding(); }); }},
        {"flight", Zero, [&] { return Press("F"), Hold("Left Shift"), Play(0.5), Capsule().Axis() == CapsuleAxis::Z; }},
        {"rope",
         {110, 0, 50},
         [&] { return LookUp(), Press("Q"), Play(0.4), Body().RopeIsActive() && !Body().AnimOnGround; }},
        {"drag", Zero, [&] { return PutCrate(Forward * 8.f), Press("Q"), Body().MainAnimator->IsIn("RopeDrag"); }},
        {"kick", Zero, [&] { return PutCrate(Forward * 1.2f), Press("X"), SuperKick::IsInKickState(); }},
    };
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a knock-down", [] { Hero().ReplaceOnRagdoll(/*canWakeUp=*/true); }},
        {"death",
         [&] {
             Press("Keypad -");
             EXPECT_TRUE(Hero().IsDead());
         }},
        {"water", [&] { Flood(); }},
        {"the pause", [&] { Pause(); }},
        {"a resurrection", [] { Hero().Resurrect(); }},
    };
    for (const auto& [power, place, begin] : powers) {
        // Seven powers by five endings make 35 runs in one scene, so a leftover from one run would
        // also spoil the next.
        for (const auto& [end, cutShort] : ends) {
            SCOPED_TRACE(fmt::format("{}, cut short by {}", power, end));
            StartAt(place);
            EXPECT_TRUE(begin());
            Hold("Left Shift", false);
            cutShort();
            ComeDown();
            // Only the drag and the kick put a crate up. The one for the drag stands 8 m ahead of
            // the origin, and the walk that follows starts there and covers about 7 m.
            if (crate) crate->Destroy();
            ExpectToWalk();
        }
    }
}

}  // namespace
}  // namespace Game
