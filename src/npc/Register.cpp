/*
 * Registers the NPC types with the type registry in a single function, grouped by what they do:
 * factions and ragdolls, the NPC itself, its status, its controllers and sensors, and its fighting
 * parts. Some types, such as HumanoidNPC and RagdollMark, have no include of their own here and
 * arrive through the other headers.
 */
#include "npc/Register.h"

#include "npc/combat/NPCAttackAssistants.h"
#include "npc/combat/NPCSensor.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "npc/controllers/DummyNPCSensor.h"
#include "npc/controllers/ForceGetOutReset.h"
#include "npc/controllers/NPCCollisionSensor.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/controllers/VehicleInteractionsControllerNPC.h"
#include "npc/controllers/WaitingHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BodyPartDamageReciever.h"
#include "npc/status/DriverStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterNpcTypes() {
    using namespace Enemy;
    Types::Register<FactionsManager, RagdollWakeUper, RagdollStatus, RagdollMark>();
    Types::Register<BaseNPC, HumanoidNPC, SpecificNPCLinks, TalkingObject>();
    Types::Register<BaseStatusNPC, HumanoidStatusNPC, DriverStatus, BodyPartDamageReciever>();
    Types::Register<BaseControllerNPC, SimpleHumanoidController, RunnerHumanoidController, SmartHumanoidController>();
    Types::Register<WaitingHumanoidController, VehicleInteractionsControllerNPC, DummyNPCSensor, NPCCollisionSensor>();
    Types::Register<PedestrianHumanoidController, ForceGetOutReset>();
    Types::Register<WeaponForSmartHumanoidNPC, SmartHumanoidWeaponController, SmartHumanoidAnimationController,
                    NPCSensor>();
    // These two are behaviours of animator states, not components. Their common base,
    // NPCAttackAssistant, is not listed: it only lends them Bind and has no Describe of its own.
    Types::Register<NPCShootingAssistant, NPCMeleeHitAssistant>();
}

}  // namespace Game
