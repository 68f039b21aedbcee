#include <ranges>

#include "YardTest.h"
#include "platform/core/Random.h"
#include "platform/physics/Joint.h"

namespace Platform {
namespace {

class RagdollTest : public YardTest {
protected:
    /// As a pool would bring it back: posed while inactive, with each joint bent by up to that many degrees.
    void Throw(const Pose& from, Vec3 velocity, float bend) {
        doll.SetActive(false);
        doll.SetWorldPose(from);
        for (size_t i = 0; i < bones.size(); ++i) {
            bones[i]->Object().SetLocalPose(rest[i]->Object().LocalPose());
            bones[i]->Object().Rotate(random.InsideUnitSphere() * bend);
            bones[i]->SetVelocity(velocity);
        }
        doll.SetActive(true);
    }

    float Fastest() const {
        return std::ranges::max(bones | std::views::transform([](auto& bone) { return Length(bone->Velocity()); }));
    }
    float Lowest() const {
        return std::ranges::min(bones | std::views::transform([](auto& bone) {
                                    return (bone->Object().SteppedPose() * bone->CenterOfMass()).y;
                                }));
    }
    float WidestGap() const {
        return std::ranges::max(joints | std::views::transform([](auto& joint) { return joint->Gap(); }));
    }

    RandomStream random{11};
    SceneObject& doll = Spawn("TestRagdoll");
    std::vector<Ref<RigidBody>> bones = doll.GetAllInChildren<RigidBody>();
    std::vector<Ref<RigidBody>> rest = Template::Load("TestRagdoll").GetAllInChildren<RigidBody>();
    std::vector<Ref<Joint>> joints = doll.GetAllInChildren<Joint>();
};

TEST_F(RagdollTest, HoldsTogetherAndComesToRestHoweverItIsThrown) {
    float mass = 0;
    for (const Ref<RigidBody>& bone : bones) mass += bone->Mass();
    EXPECT_EQ(mass, 70);

    // At the open ground, a thin wall, the steps and a slope.
    const Vec3 targets[]{{0, 0, 0}, {85, 2, 110}, {40, 0.5f, 111}, {-20, 2, 114}};
    for (int i = 0; i < 120; ++i) {
        const Vec3 target = targets[i % 4], from = target + Vec3(0, 4, -7) + random.InsideUnitSphere() * 2.f;
        const float speed = i % 3 == 0 ? 60 : random.Range(0.f, 60.f);
        Throw({from, FromEuler(random.InsideUnitSphere() * 180.f)}, Normalized(target - from) * speed, 40);
        SCOPED_TRACE(fmt::format("throw {} at {} m/s", i, speed));

        // Sliding or tumbling at more than a walk counts as still bouncing.
        float sinceBounce = 0, gap = 0, lowest = 0;
        int stepsAjar = 0;
        for (int step = 0; step < 1500 && sinceBounce < 4 && !bones[0]->IsAsleep(); ++step) {
            Steps(1);
            sinceBounce = Length(bones[0]->Velocity()) > 1.5f ? 0 : sinceBounce + Time::StepLength;
            gap = std::max(gap, WidestGap());
            stepsAjar += WidestGap() > 0.05f;
            lowest = std::min(lowest, Lowest());
        }
        EXPECT_LT(gap, 0.25f);
        EXPECT_LE(stepsAjar, 8);
        EXPECT_GT(lowest, -0.01f);
        EXPECT_LT(Fastest(), 0.1f);
        EXPECT_LT(WidestGap(), 0.015f);
        EXPECT_TRUE(i % 4 != 1 || Where(*bones[0]).z < 110) << "through the wall";
    }
}

TEST_F(RagdollTest, ClosesAKneeThatIsWedgedOverAStepsEdge) {
    // Throws at the steps, each the one with that number in a stream of throws as above, in which a straight leg came
    // to lie across the edge of a step: the shin was pushed out of the step, the knee drew it back in, and the knee
    // stayed several cm open for seconds, or for good.
    const Vec3 target{40, 0.5f, 111};
    for (const auto& [seed, number] : {std::pair{29u, 620}, {123u, 164}, {11u, 710}, {5u, 2000}, {77u, 596}}) {
        SCOPED_TRACE(fmt::format("throw {} of seed {}", number, seed));
        random = RandomStream(seed);
        for (int i = 0; i < number; ++i) {
            random.InsideUnitSphere();
            if (i % 3 != 0) random.Range(0.f, 60.f);
            for (size_t j = 0; j <= bones.size(); ++j) random.InsideUnitSphere();
        }
        const Vec3 from = target + Vec3(0, 4, -7) + random.InsideUnitSphere() * 2.f;
        const float speed = number % 3 == 0 ? 60 : random.Range(0.f, 60.f);
        Throw({from, FromEuler(random.InsideUnitSphere() * 180.f)}, Normalized(target - from) * speed, 40);
        int stepsAjar = 0;
        for (int step = 0; step < 1500 && !bones[0]->IsAsleep(); ++step) {
            Steps(1);
            stepsAjar += WidestGap() > 0.05f;
        }
        EXPECT_TRUE(bones[0]->IsAsleep());
        EXPECT_LE(stepsAjar, 8);
        EXPECT_LT(WidestGap(), 0.011f);
    }
}

TEST_F(RagdollTest, WakesInAnyPoseWithTheJointsOfItsTemplate) {
    SceneObject& shin = *doll.FindDescendant("shin.L");
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        Throw({{0, 8, 0}}, Zero, 180);
        float flung = 0;
        Steps(50, [&] {
            ASSERT_LT(WidestGap(), 0.05f);
            for (const Ref<RigidBody>& bone : bones)
                flung = std::max(flung, Distance(bone->Velocity(), bones[0]->Velocity()));
        });
        EXPECT_LT(flung, 8);
        Steps(250);
        EXPECT_LT(Fastest(), 0.1f);
        EXPECT_LT(Angle(shin.LocalRotation() * Right, Right), 8) << "a knee bends about one axis";
        EXPECT_LT((shin.LocalRotation() * Down).z, 0.15f) << "and only backward";
    }
}

TEST_F(RagdollTest, BonesThatAreOverwrittenInEveryFrameStayCalm) {
    for (int frame = 0; frame < 180; ++frame) {
        Frames();
        for (size_t i = 0; i < bones.size(); ++i) bones[i]->Object().SetLocalPose(rest[i]->Object().LocalPose());
        bones[0]->Object().SetLocalPosition({0, 0.7f + frame * 0.0015f, 0});
        ASSERT_LT(Fastest(), 6);
    }
    Steps(300);
    EXPECT_LT(Fastest(), 0.1f);
    EXPECT_THAT(Where(*bones[0]), IsNear(Zero, 1.5f));
}

}  // namespace
}  // namespace Platform
