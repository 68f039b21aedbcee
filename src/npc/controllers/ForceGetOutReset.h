#pragma once

#include "foundation/Game.h"
#include "platform/animation/StateBehaviour.h"

namespace Game::Enemy {

/// On the states of a forced exit from a vehicle: near its end it lets the next exit be an ordinary one again.
class ForceGetOutReset final : public StateBehaviour {
public:
    static constexpr float ResetTime = 0.9f;  ///< of the state's length

    static void Describe(Fields<ForceGetOutReset>& fields) { fields.Watch("reseted", &ForceGetOutReset::reseted); }

    void OnEnter(Animator& /*animator*/, const AnimatorState& /*state*/) override { reseted = false; }
    void OnUpdate(Animator& animator, const AnimatorState& state) override;

private:
    bool reseted = false;
};

}  // namespace Game::Enemy
