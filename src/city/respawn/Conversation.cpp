#include "city/respawn/Conversation.h"

#include "city/respawn/ObjectRespawners.h"
#include "npc/root/BaseNPC.h"
#include "platform/animation/Animator.h"

namespace Game::GlobalComponent {

void Conversation::Look() {
    static constexpr AnimatorParameter Talk = "Talk";
    const Ref<ObjectRespawnerNPC> respawner = Get<ObjectRespawnerNPC>();
    const Ref<SceneObject> held = respawner ? respawner->GetControlledObject() : nullptr;
    const Ref<Enemy::BaseNPC> npc = held ? held->Get<Enemy::BaseNPC>() : nullptr;
    // Fleeing, waiting and fighting graphs have no talk; only the calm one does.
    if (!npc || npc->CurrentControllerType() != Enemy::BaseNPC::NPCControllerType::Simple || !npc->NPCAnimator) return;
    npc->NPCAnimator->SetBool(Talk, true);
}

}  // namespace Game::GlobalComponent
