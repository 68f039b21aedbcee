/*
 * Tests the rope at three levels: the curve of points alone, the Rope component called directly,
 * and shots fired with the Q key through the hero's controller. RopeIsActive() tells that a shot
 * has hold of something, while RopeEnabled() tells that the line is out, which is also so after a
 * miss. The line's Points and Progress show how far it has run out or faded.
 */
#include "player/rope/Rope.h"

#include "camera/CameraManager.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/LineRenderer.h"
#include "player/PlayerTest.h"

namespace Game {
namespace {

TEST(RopePointsMaker, CoilsTheFirstTwentyMetresAndStraightens) {
    RopeNamespace::RopePointsMaker maker;
    const std::span<const Vec3> near = maker.CreateCurve(5);
    // Ten points a metre and two more: 5 m give 52. At 30 m only the first 20 are coiled, which
    // gives 202, and the last point covers the straight rest.
    ASSERT_EQ(near.size(), 52u);
    // Dropping z leaves the distance from the rope's axis, which is the radius of the coil at that
    // point.
    EXPECT_NEAR(Length(Vec2(near[1])), 0.0245f, 1e-4f);

    const std::span<const Vec3> far = maker.CreateCurve(30);
    ASSERT_EQ(far.size(), 202u);
    EXPECT_EQ(far.back(), Vec3(0, 0, 30));
    // Point 100 is in the middle of the coiled part, and halfway through the straightening it
    // still lies off the axis.
    EXPECT_NEAR(Length(Vec2(maker.straighteningPoints(0.5f)[100])), 0.025f, 1e-4f);
}

class RopeTest : public PlayerTest {
protected:
    RopeTest() { Play(1); }

    static SceneObject& View() { return CameraManager::Instance()->ViewCamera->Object(); }
    static LineRenderer& Line() { return Body().rope->Require<LineRenderer>(); }

    void Shoot() {
        Input::Post(KeyEvent{Key("Q"), true});
        Frames(3);
        Input::Post(KeyEvent{Key("Q"), false});
    }
    /// A weightless box under the crosshair.
    static RigidBody& Floating(std::string_view layer) {
        SceneObject& box = SceneObject::Create("Box");
        box.SetLayer(Layers::Named(layer));
        // Ten metres along the camera's own view, so the shot meets it. It has no gravity, so any
        // speed it gains comes from the rope.
        box.SetPosition(View().Position() + View().Forward() * 10.f);
        box.Add<BoxCollider>().SetSize(Vec3(0.5f));
        RigidBody& body = box.Add<RigidBody>();
        body.SetUsesGravity(false);
        return body;
    }
    void AwaitYank() {
        // A failed ASSERT in a helper leaves only the helper, but it does skip the loop below, and
        // the test itself goes on.
        ASSERT_TRUE(Body().RopeIsActive());
        while (Body().RopeIsActive()) Frames(1);
        Frames(2);
    }
};

TEST_F(RopeTest, AMissRunsOutAndComesBackGradually) {
    Shoot();
    EXPECT_FALSE(Body().RopeIsActive());
    EXPECT_TRUE(Body().MainAnimator->IsIn("Fail"));
    // Ends a third of the way into the fade, when the line is still out at nearly its full length.
    Play(Body().ropeExpandTime + Body().ropeStraighteningTime + Body().rope->dragDecreasingTime / 3);
    ASSERT_TRUE(Body().rope->RopeEnabled());
    EXPECT_NEAR(Line().Points.back().z / Body().maxRopeXZDistance, 1, 0.1f);
    EXPECT_NEAR(Line().Progress, 0.5f, 0.3f);
    Play(0.2);
    EXPECT_FALSE(Line().IsEnabled());
}

TEST_F(RopeTest, IgnoresAShotWithinAMetreFadesFromWhenItIsCalledBackAndKeepsAMissAhead) {
    RopeNamespace::Rope& rope = *Body().rope;
    // A hand at whole metres, so that the distances below are exact.
    rope.HookPlaceholder = SceneObject::Create("Hand");
    rope.HookPlaceholder->SetPosition({0, 20, 0});
    const float grow = 0.2f, straighten = 0.2f;
    // One metre from the hand, which is too near: no line appears at all.
    rope.ShootTarget({0, 20, 1}, grow, straighten);
    EXPECT_FALSE(rope.RopeEnabled());
    EXPECT_FALSE(Line().IsEnabled());

    rope.ShootTarget({0, 20, 30}, grow, straighten);
    ASSERT_TRUE(Line().IsEnabled());
    EXPECT_EQ(Line().Points.size(), 202u);
    Play(grow / 2);
    // Called back while the rope is still growing. The fade counts from this call and not from the
    // planned end of the growth, so half a fade later the progress is about a half.
    rope.Decrease();
    Play(rope.dragDecreasingTime / 2);
    EXPECT_TRUE(Line().IsEnabled());
    EXPECT_NEAR(Line().Progress, 0.5f, 0.3f);
    Play(rope.dragDecreasingTime);
    EXPECT_FALSE(rope.RopeEnabled());

    // A miss keeps its reach ahead of the hand, wherever the hand goes.
    rope.ShootFail(Forward, 100, grow, straighten);
    rope.HookPlaceholder->SetPosition({5, 24, 0});
    Frames(1);
    // The hand's new place plus 100 forward: (5, 24, 0) becomes (5, 24, 100).
    EXPECT_EQ(rope.Target(), Vec3(5, 24, 100));
}

TEST_F(RopeTest, AGrabOnAWallPutsAwayAMissThatIsStillOut) {
    const Vec3 start = Hero().Position() + Vec3(0, 4, 0);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layers::Named("SimpleStaticObject"));
    // The wall is 0.2 thick, so its face is half a metre in front of him.
    wall.SetPosition(start + Vec3(0, 0, 0.6f));
    wall.Add<BoxCollider>().SetSize({6, 12, 0.2f});
    Play(0.1);
    Hero().Object().SetWorldPose({start, NoRotation});
    // The miss is started by hand just before the grab, so that the two overlap.
    Body().rope->ShootFail(Up, 50, Body().ropeExpandTime, Body().ropeStraighteningTime);
    ASSERT_TRUE(Body().rope->RopeEnabled());
    ASSERT_TRUE(Within(0.1f, [] { return Body().IsWallClimbing(); }));
    Frames(1);
    EXPECT_FALSE(Body().rope->RopeEnabled());
    EXPECT_FALSE(Line().IsEnabled());
}

TEST_F(RopeTest, AShotStraightUpHasAnEnd) {
    Input::Post(KeyEvent{Key("Q"), true});
    for (int frame = 0; frame < 4; ++frame) {
        View().SetEuler({-90, 0, 0});  // which no camera mode allows yet
        Frames(1);
    }
    ASSERT_TRUE(Body().rope->RopeEnabled());
    // The reach is limited by horizontal distance, and a vertical shot never uses that up, so a
    // second limit of ten times as much has to end it.
    EXPECT_NEAR(Body().rope->Target().y, 10 * Body().maxRopeXZDistance, 5);
    EXPECT_NEAR(Hero().Object().Up().y, 1, 1e-4f);
}

TEST_F(RopeTest, LooseBodiesAreYankedTowardHimAndLimbsByTheirHips) {
    for (const auto& [layer, hasHips] :
         {std::pair{"BigDynamic", false}, {"SmallDynamic", false}, {"SmallDynamic", true}}) {
        RigidBody& hooked = Floating(layer);
        // With hips, the box that is hit hangs below a body named "hips", and that one has to take
        // the pull in place of the box.
        RigidBody& pulled = hasHips ? SceneObject::Create("hips").Add<RigidBody>() : hooked;
        if (hasHips) {
            pulled.Object().SetPosition(hooked.Position() + Up);
            pulled.SetUsesGravity(false);
            hooked.Object().SetParent(pulled.Object());
        }
        Shoot();
        AwaitYank();
        // The box floats in front of him, so toward him means a negative z. Hips are pulled much
        // harder than a loose body.
        EXPECT_LT(pulled.Velocity().z, hasHips ? -20 : -4) << layer;
        EXPECT_GT(pulled.Velocity().y, 3) << layer;
        pulled.Object().Destroy();
        Play(1);
    }
}

TEST_F(RopeTest, ATargetThatHasGoneIsLetGo) {
    for (const bool destroyed : {true, false}) {
        // Held by Ref and not by reference, because the object may be destroyed while the rope
        // still has hold of it. The Ref then tests false below.
        const Ref<RigidBody> body = Floating("BigDynamic");
        Shoot();
        destroyed ? body->Object().Destroy() : body->Object().SetActive(false);
        AwaitYank();
        if (body) {
            // Switched off but still there, it must not have been yanked.
            EXPECT_EQ(body->Velocity(), Zero);
        }
        Play(1);
        EXPECT_FALSE(Body().rope->RopeEnabled());
    }
}

}  // namespace
}  // namespace Game
