#pragma once

#include "foundation/Game.h"

namespace Game {

/// On an upper arm: bends the arm, after everything else has moved, so that its hand reaches for a target.
class RealFixedJoint final : public Component {
public:
    Ref<SceneObject> Forearm;
    Ref<SceneObject> Hand;
    Ref<SceneObject> Target;
    Ref<SceneObject> RooTransform;  ///< is turned to OfsetRotation while the arm is solved
    // Degrees. The last two are added to the forearm's and the upper arm's angles afterwards.
    Vec3 OfsetRotation{90, 0, 0};
    Vec3 ForearmOfsetRotation{90, 0, 0};
    Vec3 HandOfsetRotation{90, 0, 0};
    float Transition = 0.1f;  ///< the weight of the solved pose
    float elbowAngle = 0;     ///< degrees about the line to the target

    static void Describe(Fields<RealFixedJoint>& fields);

private:
    void OnStart() override;
    void OnAfterFrame() override;
    /// False when no bend reaches that near.
    bool Solve();

    float upperArmLength = 0;
    float forearmLength = 0;
};

}  // namespace Game
