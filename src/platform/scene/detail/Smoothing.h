#pragma once

#include "platform/scene/SceneObject.h"

namespace Platform {

/// Shows 50 steps in 60 frames without judder. Whatever the latest step has moved, a body or a camera alike, is set
/// between its poses before and after that step for the rest of the frame, and set back before the next step.
class Smoothing {
public:
    /// The local poses of one object.
    struct Motion {
        SceneObject* Object;
        Pose Before;
        Pose After;
    };

    void BeginStep();
    void EndStep();
    /// `fraction` is how much of the next step's time has passed.
    void Show(float fraction);

    /// Before `written` replaces the object's local pose.
    void NoteWrite(SceneObject& object, const Pose& written);
    /// Null unless the object is being shown between two poses.
    Motion* ShownMotionOf(const SceneObject& object);
    /// Leaves the object where the step put it.
    void Release(SceneObject& object);

private:
    std::vector<Motion> motions;
};

}  // namespace Platform
