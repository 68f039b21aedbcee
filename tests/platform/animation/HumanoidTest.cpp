/*
 * Tests animators on a full character: how the travel in a clip moves the object, how gaits and
 * layers combine, and how hooks, goals and a cape change the result. Expected speeds are measured
 * from the keys of the model, and poses are often compared with a second, undisturbed character
 * that runs the same frames. A test reads bones after running frames, since they are posed there.
 */
#include "AnimationTest.h"
#include "platform/animation/Cape.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Platform {
namespace {

using enum HumanBone;
using HumanoidTest = AnimationTest;

constexpr std::string_view Walk = R"({"States": {"Walk": "Clips#Walk"}})";
constexpr std::string_view Idle = R"({"States": {"Idle": "Clips#Idle"}})";

// Stands in for game code on either hook. It keeps the last motion it was handed, and with Goals
// empty it leaves the goals as they came.
struct Driver final : Component, RootMotionHook, IkHook {
    RootMotion Last;
    std::optional<IkGoals> Goals;

    void OnRootMotion(const RootMotion& motion) override { Last = motion; }
    void OnIk(IkGoals& goals) override { goals = Goals.value_or(goals); }
};

TEST_F(HumanoidTest, RootMotionMovesTheObjectAndNotTheRig) {
    Animator& animator = MakePerson(Walk);
    // The clip travels along the character's own forward, which a yaw of 90 degrees turns to the
    // right.
    animator.Object().SetEuler({0, 90, 0});
    Play(5);
    EXPECT_THAT(animator.Position(), IsNear(Right * SpeedOfClip("Walk") * 5.f, 0.05f));
    // The travel belongs to the object alone; left on the rig as well, it would count twice.
    EXPECT_EQ(animator.Object().FindDescendant("metarig")->LocalPosition(), Zero);
}

TEST_F(HumanoidTest, ATurningClipGoesTheSameWayAtAnyFrameRate) {
    std::vector<Pose> ends;
    for (const int rate : {12, 60}) {
        const Animator& animator = MakePerson(R"({"States": {"Bend": "Clips#RunRight"}})");
        // Both rates cover 1.5 s, as 18 frames of 1/12 s and 90 frames of 1/60 s. On a curve, long
        // straight steps would end somewhere else.
        Frames(rate * 3 / 2, 1.0 / rate);
        // Taken by value at once, because this character goes on running during the frames of the
        // next one.
        ends.push_back(animator.Object().WorldPose());
    }
    EXPECT_GT(ends[0].Position.x, 1);
    EXPECT_THAT(ends[0].Position, IsNear(ends[1].Position, 0.01f));
    EXPECT_LT(Angle(ends[0].Rotation, ends[1].Rotation), 0.5f);
}

TEST_F(HumanoidTest, BlendedGaitsKeepTheirStrideAndPace) {
    Animator& animator = MakePerson(R"({"Model": "Clips", "Parameters": {"Go": "float = 0.5"},
        "States": {"Move": {"Blend": "Go", "Of": [[0, "Idle"], [1, "Walk"], [2, "Run"]]}}})");
    Play(4);
    EXPECT_NEAR(animator.Position().z / 4, SpeedOfClip("Walk") / 2, 0.02f) << "the long idle slows the steps";

    // Gaits that drifted out of phase would cancel each other, and the legs would hardly part in some rounds.
    animator.SetFloat("Go", 1.5f);
    for (int round = 0; round < 8; ++round) {
        // Starts at 0 in each round of one second, so a wide stride early on can't hide a later
        // round in which the legs hardly part.
        float widest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            widest = std::max(widest, animator.Bone(LeftFoot)->Position().z - animator.Bone(RightFoot)->Position().z);
        }
        EXPECT_GT(widest, 0.5f);
    }
}

TEST_F(HumanoidTest, AHookOnAChildTakesOverRootMotionWhileItIsLive) {
    Animator& animator = MakePerson(Walk);
    Driver& driver = SceneObject::Create("Brain", animator.Object()).Add<Driver>();
    // The hook is told the motion whether or not the animator applies it, and in both cases the
    // object stays put. The loop must end on true, or the animator wouldn't move after the driver
    // is disabled.
    for (const bool applies : {false, true}) {
        animator.AppliesRootMotion = applies;
        driver.Last = {};
        Frames(5);
        EXPECT_THAT(driver.Last.Velocity, IsNear(Forward * SpeedOfClip("Walk"), 0.05f));
    }
    EXPECT_EQ(animator.Position(), Zero);
    driver.SetEnabled(false);
    Frames();
    EXPECT_GT(animator.Position().z, 0);
}

TEST_F(HumanoidTest, AMaskedLayerTakesOnlyTheUpperBody) {
    const Animator &runner = MakePerson(R"({"States": {"Run": "Clips#Run"}})"), &idler = MakePerson(Idle);
    Animator& both = MakePerson(R"({"Model": "Clips", "Parameters": {"Off": "trigger"}, "States": {"Run": "Run"},
        "Any": {"Run": {"When": "Off", "InStep": true}},
        "Layers": {"Upper": {"Mask": "spine", "Steady": true, "States": {"On": {"Clip": "Idle", "To": {"Off": "Off"}}, "Off": null}}}})");
    const auto apart = [&](const Animator& other, HumanBone bone) {
        // Compares directions in world space, so it doesn't matter that the characters stand in
        // different places.
        return Distance(both.Bone(bone)->Rotation() * One, other.Bone(bone)->Rotation() * One);
    };
    Play(0.4);
    EXPECT_LT(apart(runner, LeftShin), 1e-3f);
    // The hand matches the idler in world space although the hips below it follow Run.
    EXPECT_LT(apart(idler, LeftHand), 1e-3f);
    EXPECT_GT(apart(runner, LeftHand), 0.1f);
    // The base layer and Upper both listen to this trigger. Run starts anew but in step, and the
    // empty state Off lets it through to the hand, which therefore matches the runner again.
    both.SetTrigger("Off");
    Play(0.4);
    EXPECT_TRUE(both.IsIn("Off", 1));
    EXPECT_LT(apart(runner, LeftHand), 1e-3f);
}

TEST_F(HumanoidTest, GoalsBendThePoseForOneFrame) {
    const Animator &plain = MakePerson(Idle), &bent = MakePerson(Idle);
    Driver& driver = bent.Object().Add<Driver>();
    // Runs the frame itself, so bones read after a call show the goals set before it. The
    // difference from the plain character takes the idle's own movement out.
    const auto headTurn = [&] {
        Frames();
        return DeltaAngle(plain.Bone(Head)->Euler().y, bent.Bone(Head)->Euler().y);
    };
    const Vec3 grip(0, 1.3f, 0.3f);
    // The target lies 100 to the right and 100 ahead, a turn of 45 degrees, and so far off that
    // the head's own position hardly matters.
    driver.Goals = {.Look = {{100, 1.6f, 100}, 1, 0.2f, 2.5f},
                    .LeftHand = {grip, 1, FromEuler(0, 90, 0), 1, {-5, 1.3f, 0}, 1}};
    EXPECT_NEAR(headTurn(), 45, 1);
    EXPECT_THAT(bent.Bone(LeftHand)->Position(), IsNear(grip, 1e-3f));
    EXPECT_THAT(bent.Bone(LeftHand)->Forward(), IsNear(Right, 1e-3f));
    const float elbowHeight = bent.Bone(LeftForearm)->Position().y;
    driver.Goals->LeftHand.Elbow = {0, -5, 0};
    // Now the target is behind the shoulder, at about 117 degrees, and the turn stops at 90.
    driver.Goals->Look.Position = {100, 1.6f, -50};
    EXPECT_NEAR(headTurn(), 90, 1);
    EXPECT_LT(bent.Bone(LeftForearm)->Position().y, elbowHeight - 0.1f);

    driver.Goals.reset();
    EXPECT_NEAR(headTurn(), 0, 0.01f);
    EXPECT_THAT(bent.Bone(LeftHand)->Position(), IsNear(plain.Bone(LeftHand)->Position(), 1e-4f));
}

TEST_F(HumanoidTest, BonesThatAreCarriedOffStayBoundUntilRebind) {
    Animator& animator = MakePerson(Walk);
    Frames();
    // The parent is remembered before the hips are moved, because they have to be put back under
    // it for the last check.
    const Ref<SceneObject> hips = animator.Bone(Hips), rig = hips->Parent();
    hips->SetParent(SceneObject::Create("Seat"));
    const Ref<SceneObject> thigh = animator.Bone(LeftThigh);
    const auto moves = [&] {
        const Quat before = thigh->LocalRotation();
        Frames(7);
        return thigh->LocalRotation() != before;
    };
    // Far from the animator's object, so the bounds contain the hips only if they follow the
    // bones.
    hips->Parent()->SetPosition({300, 0, 0});
    EXPECT_TRUE(moves());
    EXPECT_TRUE(animator.GetInChildren<SkinnedMeshRenderer>()->WorldBounds().Contains(hips->Position()));
    // Binding again looks at the hierarchy as it is now; the thigh is no longer below the animator
    // and is left alone until it is put back and bound once more.
    animator.Rebind();
    EXPECT_FALSE(moves());
    hips->SetParent(rig);
    animator.Rebind();
    EXPECT_TRUE(moves());
}

TEST_F(HumanoidTest, TheCapeHangsStreamsAndSurvivesAJump) {
    Animator& animator = MakePerson(Idle);
    SceneObject& hero = animator.Object();
    const Ref<SceneObject> hem = hero.FindDescendant("cape.M.3");
    // Read before the cape is added, as the rotation that disabling it must restore exactly.
    const Quat modelled = hem->LocalRotation();
    Cape& cape = hero.Add<Cape>();
    // Measured in the hero's own space and positive behind the back, so it holds wherever the hero
    // stands or faces.
    const auto behind = [&] { return -hero.ToLocalPoint(hem->Position()).z; };
    Play(2);
    const float atRest = behind();
    EXPECT_NEAR(atRest, 0.22f, 0.1f);

    // A jump of 500 with a half turn must carry the cape along. Taken for movement, it would fling
    // the hem away in the frames checked below.
    hero.SetWorldPose({{500, 80, 0}, FromEuler(0, 180, 0)});
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        ASSERT_NEAR(behind(), atRest, 0.15f) << frame;
    }
    const auto travel = [&](float speed, double frameLength) {
        for (int frame = 0; frame < 90; ++frame) {
            hero.SetPosition(hero.Position() + hero.Forward() * static_cast<float>(speed * frameLength));
            Frames(1, frameLength);
        }
    };
    // At 0.1 s a frame this is 4 m a step, which must still count as running, so the cape streams
    // out behind.
    travel(40, 0.1);
    EXPECT_GT(behind(), atRest + 0.3f);
    // Walking backwards presses the cape against the body, and the hem must stay on its outer
    // side.
    travel(-8, FrameLength);
    EXPECT_GT(behind(), 0.08f) << "blown through the body";
    cape.SetEnabled(false);
    Frames();
    EXPECT_EQ(hem->LocalRotation(), modelled);
}

}  // namespace
}  // namespace Platform
