#pragma once

#include "platform/animation/Animator.h"

namespace Platform {

/// Bends a posed humanoid towards its goals.
class IkSolver {
public:
    void Solve(const Animator& animator, const IkGoals& goals);
    /// Takes back the last solution, which would otherwise pile up on bones that no clip moves.
    void Undo();

private:
    void Look(const Animator& animator, const LookGoal& goal);
    void Reach(const Animator& animator, HumanBone upperArm, HumanBone forearm, HumanBone hand, const HandGoal& goal);
    /// By a rotation in the world, about the bone's own origin.
    void Turn(SceneObject& bone, Quat turn);

    struct Change {
        Ref<SceneObject> Bone;
        Quat Before, After;
    };
    std::vector<Change> changes;
};

}  // namespace Platform
