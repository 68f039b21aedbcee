#pragma once

#include "platform/animation/AnimatorHooks.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Applies root motion.
class RootMover {
public:
    void Apply(SceneObject& object, const RootMotion& motion, float) {
        if (motion.Displacement != Zero) object.SetPosition(object.Position() + motion.Displacement);
        if (motion.Turn != 0) object.SetRotation(motion.Rotation);
    }
    void Step() {}
    void Stop() {}
};

}  // namespace Platform
