#pragma once

#include "foundation/Game.h"
#include "platform/animation/StateBehaviour.h"

namespace Game::Weapons {

/// Starts the weapon's attack when its state begins to play, so that the damage follows what is really shown.
class MeleeHitAssistant final : public StateBehaviour {
public:
    static void Describe(Fields<MeleeHitAssistant>&) {}

    void OnEnter(Animator& animator, const AnimatorState&) override;
    void OnUpdate(Animator& animator, const AnimatorState&) override;

private:
    std::optional<int> meleeAttackState;  ///< until the attack has been started
};

}  // namespace Game::Weapons
