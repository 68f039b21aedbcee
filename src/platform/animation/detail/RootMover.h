#pragma once

#include "platform/animation/AnimatorHooks.h"
#include "platform/scene/Component.h"

namespace Platform {

class RigidBody;

/// Applies root motion: to a dynamic body as its velocity in the steps that follow, and otherwise to the object.
class RootMover {
public:
    /// `climbing` is the share of the vertical speed that the clips decide, and not gravity.
    void Apply(SceneObject& object, const RootMotion& motion, float climbing);
    /// Before each physics step.
    void Step();
    /// Lets go of the body.
    void Stop() { *this = {}; }

private:
    float Boost(float moved, float speed);
    float StepAhead(Vec3 direction) const;

    Ref<RigidBody> body;
    Vec3 velocity;  ///< along the body's own axes, so that it follows a script that steers
    float climb = 0;
    float turn = 0;  ///< degrees that wait for the next step

    // What the last step was asked to do.
    Vec3 startedAt;
    Vec3 written;
    float lift = 0;  ///< m/s, up a step
    float wantedSpeed = 0;
    float owed = 0;  ///< m that the body has fallen behind the clips
};

}  // namespace Platform
