#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/detail/IkSolver.h"
#include "platform/animation/detail/Puppet.h"
#include "platform/animation/detail/RootMover.h"

namespace Platform {

/// All that an animator forgets when it starts afresh.
struct Animator::Playing {
    int Life = -1;     ///< the object's count of deactivations when this was set up
    int Restarts = 0;  ///< game code that changes this in a callback ends the animator's frame
    bool IsBound = false;
    bool FadesIn = false;  ///< from the pose of the graph before

    std::vector<float> Parameters;
    std::vector<LayerPlayer> Layers;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;  ///< each is made when it is first needed
    std::array<Ref<SceneObject>, HumanBoneCount> Bones;

    Performance Frame;
    Puppet Objects;
    RootMover Root;
    IkSolver Ik;
};

}  // namespace Platform
