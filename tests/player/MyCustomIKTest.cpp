/*
 * Builds a bare three-bone arm from JSON, lets the solver run for a tenth of a second and measures
 * where the bones end up. The upper arm is 2 long and the forearm 1 in most scenes here, with the
 * shoulder at the origin, so expected positions follow from plain triangle geometry. Targets are
 * moved between runs through the limb's own references, which shows that the solver reads them
 * anew while playing.
 */
#include "player/pose/MyCustomIK.h"
#include "support/GameTest.h"
#include "support/Matchers.h"

namespace Game {
namespace {

using MyCustomIKTest = GameTest;

TEST_F(MyCustomIKTest, TheHandComesAsNearToItsTargetAsTheArmAllows) {
    SceneObject& body = Build(R"({
        "/Upper": {"/Fore": {"position": [0, 0, 2], "/Hand": {"position": [0, 0, 1]}}},
        "/Target": {}, "/Elbow": {"position": [0, -5, 0]},
        "MyCustomIK": {"Limbs": [{"upperArm": "Upper", "forearm": "Upper/Fore", "hand": "Upper/Fore/Hand",
                                  "target": "Target", "elbowTarget": "Elbow"}]}})");
    const MyCustomIK::Limb& arm = body.Require<MyCustomIK>().Limbs[0];
    // The hand can be between 2 - 1 = 1 and 2 + 1 = 3 from the shoulder. A target 9 away leaves 9
    // - 3 = 6, one 0.25 away leaves 1 - 0.25 = 0.75, and one on the shoulder itself leaves 1 in
    // whatever direction the arm points.
    const std::pair<Vec3, float> gaps[] = {{{2, 0, 1}, 0}, {{9, 0, 0}, 6}, {{0, 0, 0.25f}, 0.75f}, {Zero, 1}};
    for (const auto& [target, gap] : gaps) {
        arm.target->SetPosition(target);
        Play(0.1);
        EXPECT_NEAR(Distance(arm.hand->Position(), target), gap, 0.01);
        EXPECT_LE(arm.forearm->Position().y, 0.001);
    }
}

TEST_F(MyCustomIKTest, WithoutAnElbowTargetTheElbowKeepsItsSide) {
    // The elbow starts half a unit low and the hand's offset brings it back to height 0, so the
    // resting bend alone says which side is meant.
    SceneObject& body = Build(R"({
        "/Upper": {"/Fore": {"position": [0, -0.5, 2], "/Hand": {"position": [0, 0.5, 1]}}},
        "/Target": {"position": [2, 0, 1]},
        "MyCustomIK": {"Limbs": [{"upperArm": "Upper", "forearm": "Upper/Fore", "hand": "Upper/Fore/Hand",
                                  "target": "Target"}]}})");
    const MyCustomIK::Limb& arm = body.Require<MyCustomIK>().Limbs[0];
    Play(0.1);
    EXPECT_NEAR(Distance(arm.hand->Position(), arm.target->Position()), 0, 0.01);
    EXPECT_LT(arm.forearm->Position().y, 0);
}

TEST_F(MyCustomIKTest, TheElbowBendsTowardsItsTargetAndFollowsItWhenOnlyThatMoves) {
    SceneObject& body = Build(R"({
        "/Upper": {"/Fore": {"position": [0, 0, 2], "/Hand": {"position": [0, 0, 1]}}},
        "/Target": {"position": [1.5, 0, 1.5]}, "/Elbow": {"position": [0, 5, 0]},
        "MyCustomIK": {"Limbs": [{"LimbName": "Left", "upperArm": "Upper", "forearm": "Upper/Fore",
                                  "hand": "Upper/Fore/Hand", "target": "Target", "elbowTarget": "Elbow"}]}})");
    const MyCustomIK::Limb& arm = body.Require<MyCustomIK>().Limbs[0];
    // The hand's target stays put. It is √4.5 ≈ 2.12 from the shoulder, and a triangle with sides
    // 2, 1 and 2.12 has its elbow about 0.94 off the line, hence the bound of 0.9 on either side.
    for (const float side : {1.f, -1.f}) {
        arm.elbowTarget->SetPosition({0, 5 * side, 0});
        Play(0.1);
        EXPECT_THAT(arm.hand->Position(), IsNear(arm.target->Position(), 0.01f));
        EXPECT_GT(arm.forearm->Position().y * side, 0.9f);
        EXPECT_NEAR(Distance(arm.upperArm->Position(), arm.forearm->Position()), 2, 1e-3);
    }
    // The bones hang from their own parents again, and the frames stay behind.
    EXPECT_EQ(arm.hand->Parent(), arm.forearm);
    EXPECT_EQ(arm.forearm->Parent(), arm.upperArm);
    EXPECT_EQ(arm.upperArm->Parent(), &body);
    EXPECT_TRUE(
        body.FindChild("IK_Left/upperArmAxisCorrection_Left/forearmAxisCorrection_Left/handAxisCorrection_Left"));
}

TEST_F(MyCustomIKTest, AnArmThatNoTriangleFitsLiesStraightTowardsItsTarget) {
    // A target out of reach, and a forearm of no length.
    const struct {
        // The hand's offset from the forearm, as JSON text to be pasted into the scene.
        std::string_view hand;
        Vec3 target, elbowAt, handAt;
    } cases[] = {{"[0, 0, 1]", {6, 6, 0}, Vec3(1, 1, 0) * std::sqrt(2.f), Vec3(1, 1, 0) * (3 / std::sqrt(2.f))},
                 {"[0, 0, 0]", {1.5f, 0, 0}, {2, 0, 0}, {2, 0, 0}}};
    for (const auto& [hand, target, elbowAt, handAt] : cases) {
        SceneObject& body = Build(fmt::format(R"({{
            "/Upper": {{"/Fore": {{"position": [0, 0, 2], "/Hand": {{"position": {}}}}}}},
            "/Target": {{}}, "/Elbow": {{"position": [0, -5, 0]}},
            "MyCustomIK": {{"Limbs": [{{"upperArm": "Upper", "forearm": "Upper/Fore", "hand": "Upper/Fore/Hand",
                                       "target": "Target", "elbowTarget": "Elbow"}}]}}}})",
                                              hand));
        const MyCustomIK::Limb& arm = body.Require<MyCustomIK>().Limbs[0];
        arm.target->SetPosition(target);
        Play(0.1);
        EXPECT_THAT(arm.forearm->Position(), IsNear(elbowAt, 0.02f)) << hand;
        EXPECT_THAT(arm.hand->Position(), IsNear(handAt, 0.02f)) << hand;
        // A bone of no length or a triangle that cannot close could turn into NaN through a
        // division or an arc cosine, and a pose that is not finite would spread to the children.
        for (const Ref<SceneObject>& bone : {arm.upperArm, arm.forearm, arm.hand}) {
            EXPECT_TRUE(IsFinite(bone->Position()) && IsFinite(bone->Forward()) && IsFinite(bone->Up())) << hand;
        }
        body.Destroy();
    }
}

}  // namespace
}  // namespace Game
