#include "npc/Register.h"

#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterNpcTypes() {
    Types::Register<FactionsManager, Enemy::RagdollWakeUper, Enemy::RagdollStatus, Enemy::RagdollMark>();
}

}  // namespace Game
