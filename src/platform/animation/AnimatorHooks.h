#pragma once

#include <vector>

#include "platform/core/Math.h"

// Interfaces through which a component takes part in animation. It is heard while it is live, by the nearest animator
// on its object or above it.
namespace Platform {

class Component;

/// How far the clips have travelled in one frame, in the world.
struct RootMotion {
    Vec3 Displacement;
    Vec3 Velocity;   ///< zero while time stands still
    float Turn = 0;  ///< degrees to the right
    Quat Rotation;   ///< of the animator's object, after the turn
};

/// Turns the upper body and the head towards a point, on top of what the clips do. Weights are clamped to 0..1.
struct LookGoal {
    Vec3 Position;
    float Weight = 0;
    float BodyWeight = 0;      ///< the share of the turn that the spine takes
    float HeadWeight = 1;      ///< how much of the rest the neck and the head make up
    float ClampWeight = 0.5f;  ///< 0 turns all the way round, 0.5 at most a quarter turn, 1 not at all
};

/// Bends an arm so that its hand reaches a place in the world. Weights are clamped to 0..1.
struct HandGoal {
    Vec3 Position;
    float PositionWeight = 0;
    Quat Rotation;
    float RotationWeight = 0;
    Vec3 Elbow;  ///< a point that the elbow leans towards
    float ElbowWeight = 0;
};

struct IkGoals {
    LookGoal Look;
    HandGoal LeftHand;
    HandGoal RightHand;
};

/// Keeps the list of all components with one kind of hook, so that no animator has to search its tree.
template <class Hook>
class AnimatorHook {
public:
    AnimatorHook(const AnimatorHook&) = delete;
    AnimatorHook& operator=(const AnimatorHook&) = delete;

protected:
    AnimatorHook() { all.push_back(this); }
    virtual ~AnimatorHook() { std::erase(all, this); }

private:
    friend class Animations;

    static inline std::vector<AnimatorHook*> all;
    Component* component = nullptr;  ///< this same instance, once it has been looked up
};

/// Takes over root motion: the animator no longer applies it, and reports it here whatever its AppliesRootMotion says.
class RootMotionHook : public AnimatorHook<RootMotionHook> {
public:
    virtual void OnRootMotion(const RootMotion& motion) = 0;
};

/// Sets goals for the pose, after root motion. Every frame starts with all weights at rest.
class IkHook : public AnimatorHook<IkHook> {
public:
    virtual void OnIk(IkGoals& goals) = 0;
};

}  // namespace Platform
