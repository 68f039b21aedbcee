/*
 * Clears the animator's ForceGet flag once per entry into a state, late in its playback.
 */
#include "npc/controllers/ForceGetOutReset.h"

#include "platform/animation/Animator.h"

namespace Game::Enemy {

void ForceGetOutReset::OnUpdate(Animator& animator, const AnimatorState& state) {
    // OnEnter lowers reseted, which arms this again.
    if (reseted || state.NormalizedTime <= ResetTime) return;
    animator.SetBool("ForceGet", false);
    reseted = true;
}

}  // namespace Game::Enemy
