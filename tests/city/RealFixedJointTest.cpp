/*
 * Checks that RealFixedJoint bends a two-part arm so that its hand meets a target, or stops short
 * when the target is out of reach.
 */
#include "city/helpers/RealFixedJoint.h"

#include "support/GameTest.h"

namespace Game {
namespace {

using RealFixedJointTest = GameTest;

TEST_F(RealFixedJointTest, TheHandReachesTheTargetOrStopsShortOfAStraightArm) {
    const SceneObject& body = Build(R"({
        "/Target": {},
        "/Arm": {
            "RealFixedJoint": {"Forearm": "Forearm", "Hand": "Forearm/Hand", "Target": "Target", "RooTransform": "Root",
                               "ForearmOfsetRotation": [0, 0, 0], "HandOfsetRotation": [0, 0, 0], "Transition": 1},
            "/Forearm": {"position": [0.5, 0, 0], "/Hand": {"position": [0.4, 0, 0]}}
        },
        "/Root": {}
    })");
    const auto handFor = [&](Vec3 target) {
        body.FindChild("Target")->SetPosition(target);
        Frames(2);
        return body.FindDescendant("Hand")->Position();
    };
    EXPECT_THAT(handFor({0.3f, 0.2f, 0.4f}), IsNear(Vec3(0.3f, 0.2f, 0.4f), 0.005f));
    // The arm is 0.5 + 0.4 = 0.9 m long, so for a target 5 m off the hand must end near 0.9 but
    // below it, with the elbow still bent.
    EXPECT_THAT(handFor({0, 0, 5}).z, testing::AllOf(testing::Gt(0.8f), testing::Lt(0.89f)));
}

}  // namespace
}  // namespace Game
