/*
 * Pins down the conventions of rotations, rounding, random ranges and curves with worked values,
 * and uses seeded random input where single cases would not do. Results of rotations are mostly
 * compared by what they do to a direction, since different angles can describe the same rotation.
 */
#include "platform/core/Curve.h"
#include "platform/core/Random.h"
#include "support/Matchers.h"

namespace Platform {
namespace {

TEST(Rotation, AppliesRollThenPitchThenYaw) {
    EXPECT_THAT(FromEuler(0, 90, 0) * Forward, IsNear(Right, 1e-6));
    EXPECT_THAT(FromEuler(90, 0, 0) * Forward, IsNear(Down, 1e-6));
    EXPECT_THAT(FromEuler(0, 0, 90) * Right, IsNear(Up, 1e-6));
    // Shows the order: roll takes right to up, pitch takes up to forward, yaw takes forward to
    // right.
    EXPECT_THAT(FromEuler(90, 90, 90) * Right, IsNear(Right, 1e-6));
    EXPECT_THAT(ToEuler(FromEuler(-30, -45, -10)), IsNear(Vec3(330, 315, 350), 1e-3));
}

TEST(Rotation, SurvivesReadChangeOneWriteBack) {
    RandomStream random(1);
    for (int i = 0; i < 2000; ++i) {
        // A quarter of the pitches are multiples of 90 from -180 to 180. At 90 degrees up or down
        // yaw and roll turn about the same axis, and the angles are no longer unique.
        const float pitch = i % 4 == 0 ? 90.f * random.Range(-2, 3) : random.Range(-360.f, 360.f);
        const Quat rotation = FromEuler(pitch, random.Range(-360.f, 360.f), random.Range(-360.f, 360.f));
        Vec3 angles = ToEuler(rotation);
        for (int axis = 0; axis < 3; ++axis) ASSERT_TRUE(angles[axis] >= 0 && angles[axis] < 360) << angles[axis];
        angles.y += 25;
        // Adding to y must equal a turn about the world's up axis applied last.
        ASSERT_LT(Angle(FromEuler(angles), AngleAxis(25, Up) * rotation), 0.01f) << pitch;
    }
    // A turn about y alone must not leave 359.9999 in the other two.
    Quat turning;
    for (int i = 0; i < 500; ++i) {
        turning = FromEuler(ToEuler(turning * FromEuler(20, 0, 0) * FromEuler(-20, 0, 0)) + Vec3(0, 7, 0));
        // Angles are not negative, so the sum is zero only if both are.
        ASSERT_EQ(ToEuler(turning).x + ToEuler(turning).z, 0);
    }
}

TEST(Rotation, DegenerateDirectionsGiveNoNaN) {
    EXPECT_EQ(Normalized(Vec3(9e-6f, 0, 0)), Zero);
    EXPECT_EQ(LookRotation(Zero), NoRotation);
    EXPECT_THAT(LookRotation(Up) * Forward, IsNear(Up, 1e-6));
    EXPECT_THAT(FromToRotation(Right, Left) * Right, IsNear(Left, 1e-6));
    EXPECT_EQ(FromToRotation(Zero, Up), NoRotation);
    EXPECT_THAT(Slerp(Forward, Zero, 0.5f), IsNear(Forward / 2.f, 1e-6));
    // Opposite directions define no plane to turn in, yet halfway must still be a quarter turn.
    EXPECT_NEAR(Angle(Slerp(Forward, Back, 0.5f), Forward), 90, 1e-3);
    EXPECT_THAT(Slerp(Forward, Right * 3.f, 2), IsNear(Right * 3.f, 1e-5));
}

TEST(Numbers, RoundTiesToEvenAndRangesExcludeTheTop) {
    // Halves go to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2.
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-1.5f)}),
                testing::ElementsAre(0, 2, 2, -2));
    EXPECT_EQ(RoundToInt(Infinity), std::numeric_limits<int>::max());

    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Curve, EndsClampLoopOrPingPongAndKeysAreNotOvershot) {
    Curve ramp = Curve::Linear(1, 0, 3, 10);
    // The ramp climbs 5 per unit from 1 to 3. At 0.5 a loop reads 2.5 and gives 7.5, while a
    // ping-pong mirrors to 1.5 and gives 2.5.
    for (const auto& [end, before, after] : {std::tuple{Curve::End::Clamp, 0.f, 10.f},
                                             {Curve::End::Loop, 7.5f, 2.5f},
                                             {Curve::End::PingPong, 2.5f, 7.5f}}) {
        ramp.Before = ramp.After = end;
        EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), before);
        EXPECT_FLOAT_EQ(ramp.Evaluate(3.5f), after);
    }
    const Curve pulse{{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}}};
    // Equal neighbouring keys must give a flat top, without a bulge above 1 or below 0.
    for (float t = 0; t < 1; t += 0.01f) ASSERT_EQ(pulse.Evaluate(t), Clamp01(pulse.Evaluate(t)));
}

}  // namespace
}  // namespace Platform
