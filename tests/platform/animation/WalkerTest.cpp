/*
 * Puts walkers into a scene, lets root motion carry them and checks how far and how high they get.
 * The value given to the animator sets the gait, the tests step time by frames, and the outcome is
 * compared with the speed of the clip or with free fall under gravity. The speed tests let time
 * pass before they measure, so that the start of the movement does not count. In the last test a
 * navigation agent names the direction, the test turns the walker and the clip does the walking.
 */
#include "AnimationTest.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Platform {
namespace {

/// Root motion on a dynamic capsule, in the yard.
class WalkerTest : public AnimationTest {
protected:
    WalkerTest() { LoadScene("Yard"); }

    Animator& Walker(Vec3 position, float gait) {
        Animator& animator = Spawn("TestWalker", {position}).Require<Animator>();
        animator.SetFloat("Forward", gait);
        return animator;
    }
};

TEST_F(WalkerTest, KeepsTheSpeedOfItsClip) {
    const struct {
        const char* Name;
        // X picks the strip of ground, and Rise is the height the walker must at least have
        // reached at the end, less 2 cm.
        float X, Rise;
    } grounds[] = {{"flat", -90, 0}, {"10 degrees", -60, 0.4f}, {"20 degrees", -40, 0.8f}, {"kerb", 10, 0.14f}};
    for (const auto& ground : grounds) {
        for (const auto& [clip, gait] : {std::pair{"Walk", 1.f}, {"Run", 2.f}}) {
            for (const int variant : {0, 1, 2, 3}) {
                // The four variants pair both frame rates with both materials: 0 and 1 keep the
                // material of the collider, 2 and 3 drop it, and the odd ones run at 30 frames.
                const int rate = variant % 2 ? 30 : 60;
                const bool slippery = variant < 2;
                SCOPED_TRACE(
                    fmt::format("{} on {} at {} frames a second, slippery: {}", clip, ground.Name, rate, slippery));
                const float speed = SpeedOfClip(clip);
                // One second of settling and three of measuring take it from 110 - 2v to about 110
                // + 2v, at 2 m/s from z = 106 to 114.
                const Animator& walker = Walker({ground.X, 0, 110 - 2 * speed}, gait);
                if (!slippery) walker.Require<Collider>().SetMaterial(nullptr);
                Frames(rate, 1.0 / rate);
                const float start = walker.Position().z;
                float highest = 0;
                for (int frame = 0; frame < 3 * rate; ++frame) {
                    Frames(1, 1.0 / rate);
                    highest = std::max(highest, walker.Position().y);
                }
                EXPECT_NEAR((walker.Position().z - start) / 3 / speed, 1, 0.02f);
                EXPECT_GT(walker.Position().y, ground.Rise - 0.02f);
                // The peak is held against the final height, not the first, because the ground
                // itself may rise on the way.
                EXPECT_LT(highest, walker.Position().y + 0.08f) << "it was thrown into the air";
                // The next variant starts at the same spot, so this walker has to be out of its
                // way.
                walker.Object().SetActive(false);
            }
        }
    }
}

TEST_F(WalkerTest, LeavesFallsAndJumpsToGravity) {
    const Animator& walker = Walker({0, 4, 0}, 1);
    Play(0.5);
    // Half a second of free fall gives 9.8 * 0.5 = 4.9 m/s.
    EXPECT_NEAR(walker.Require<RigidBody>().Velocity().y, -4.9f, 0.3f);
    // A fall of 4 m takes about 0.9 s, so after 1.5 s in all it stands on the ground again.
    Play(1);
    walker.Require<RigidBody>().AddForce(Up * 6.f, Push::VelocityChange);
    Play(0.6);
    // 6 * 0.6 - 4.9 * 0.6² is about 1.8 m, which root motion must not hold down.
    EXPECT_NEAR(walker.Position().y, 1.8f, 0.15f);
}

TEST_F(WalkerTest, AJumpThatIsSlowerThanTheRunIsStillAJump) {
    for (const bool byPush : {true, false}) {
        const Animator& walker = Walker({byPush ? 0 : 5, 0, 0}, 3);
        RigidBody& body = walker.Require<RigidBody>();
        Play(1);
        ASSERT_GT(body.Velocity().z, 5);
        // Both ways give 4 m/s upwards, less than the 5 m/s forwards just asserted. After 0.4 s
        // that makes 1.6 - 0.8 = 0.8 m.
        byPush ? body.AddForce(Up * 4.f, Push::VelocityChange) : body.SetVelocity(WithY(body.Velocity(), 4));
        Play(0.4);
        EXPECT_NEAR(walker.Position().y, 0.8f, 0.1f) << "by a push: " << byPush;
    }
}

TEST_F(WalkerTest, ClimbsAtTheSpeedOfItsClip) {
    // The root rises 4 m in 4 s.
    WriteContent({{"Ladder.gltf", R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "metarig"}],
        "buffers": [{"byteLength": 32,
                     "uri": "data:application/octet-stream;base64,AAAAAAAAgEAAAAAAAAAAAAAAAAAAAAAAAACAQAAAAAA="}],
        "bufferViews": [{"buffer": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "animations": [{"name": "Climb", "samplers": [{"input": 0, "output": 1}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})"}});
    LoadScene("Yard");
    for (const int rate : {30, 60}) {
        Animator& climber = Walker({rate, 0, 0}, 0);
        climber.PlayClip("Ladder#Climb");
        // One second to settle and two to measure stay within the 4 s of the clip, so its end does
        // not disturb the result.
        Frames(rate, 1.0 / rate);
        const float start = climber.Position().y;
        Frames(2 * rate, 1.0 / rate);
        EXPECT_NEAR((climber.Position().y - start) / 2, 1, 0.02f) << rate << " frames a second";
    }
}

TEST_F(WalkerTest, FindsItsWayRoundAWallAndAnObstacle) {
    const Animator& walker = Walker({88, 0, 100}, 2);
    NavigationAgent& agent = walker.Require<NavigationAgent>();
    const Vec3 goal(88, 0, 125);
    ASSERT_TRUE(agent.SetDestination(goal));
    // The obstacle comes after the destination was set, so a path that has already been found must
    // take it into account.
    Build(
        R"({"position": [95, 1, 105], "BoxCollider": {"Size": [8, 2, 2]}, "NavigationObstacle": {"Size": [8, 2, 2]}})");
    // Twelve seconds at most. A walker that gets stuck leaves the loop too and then fails the
    // distance check.
    for (int frame = 0; frame < 12 * 60 && agent.RemainingDistance() > 0.5f; ++frame) {
        // The agent does not move the body. Turning by a limited step per frame lets the root
        // motion follow a curve towards the desired direction.
        walker.Object().SetRotation(RotateTowards(walker.Rotation(), LookRotation(agent.DesiredVelocity()), 8));
        Frames();
    }
    EXPECT_THAT(walker.Position(), IsNear(goal, 0.6f));
    EXPECT_EQ(Navigation::Nearest({135, -3, 0}, 1)->Area, "Water");
}

}  // namespace
}  // namespace Platform
