#pragma once

#include <string_view>

#include "platform/scene/TypeInfo.h"

namespace Platform {

class Animator;

/// The state that a layer of an animator is in. During a cross-fade, that is the one it is fading to.
struct AnimatorState {
    std::string_view Name;     ///< without its groups; empty when there is no graph
    float NormalizedTime = 0;  ///< how many times its length has been played; it goes on past 1, loop or not
    float Length = 0;          ///< s, of its clip or its blend at normal speed; 0 when it plays nothing
};

/// Code that a graph attaches to a state, or to every state of a group. Register the type, and name it under
/// "Behaviours". Each animator has an instance of its own, so it may keep what it likes in its fields.
class StateBehaviour : public Record {
public:
    /// Also when the state is entered from itself.
    virtual void OnEnter(Animator&, const AnimatorState&) {}
    /// Every frame from the one in which the state is entered until another takes over.
    virtual void OnUpdate(Animator&, const AnimatorState&) {}
};

}  // namespace Platform
