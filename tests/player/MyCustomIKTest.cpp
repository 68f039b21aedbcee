#include "player/pose/MyCustomIK.h"
#include "support/GameTest.h"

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
    const std::pair<Vec3, float> gaps[] = {{{2, 0, 1}, 0}, {{9, 0, 0}, 6}, {{0, 0, 0.25f}, 0.75f}, {Zero, 1}};
    for (const auto& [target, gap] : gaps) {
        arm.target->SetPosition(target);
        Play(0.1);
        EXPECT_NEAR(Distance(arm.hand->Position(), target), gap, 0.01);
        EXPECT_LE(arm.forearm->Position().y, 0.001);
    }
}

TEST_F(MyCustomIKTest, WithoutAnElbowTargetTheElbowKeepsItsSide) {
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

}  // namespace
}  // namespace Game
