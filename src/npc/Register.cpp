#include "npc/Register.h"

#include "npc/combat/NPCAttackAssistants.h"
#include "npc/combat/NPCSensor.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterNpcTypes() {
    using namespace Enemy;
    Types::Register<FactionsManager, RagdollWakeUper, RagdollStatus, RagdollMark>();
    Types::Register<BaseNPC, HumanoidNPC, SpecificNPCLinks, TalkingObject, BaseStatusNPC>();
    Types::Register<BaseControllerNPC, SimpleHumanoidController, RunnerHumanoidController, SmartHumanoidController>();
    Types::Register<WeaponForSmartHumanoidNPC, SmartHumanoidWeaponController, SmartHumanoidAnimationController,
                    NPCSensor>();
    Types::Register<NPCShootingAssistant, NPCMeleeHitAssistant>();
}

}  // namespace Game
