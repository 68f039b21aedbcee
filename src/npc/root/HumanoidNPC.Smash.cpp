/*
 * Passes a blow from the NPC to the animation controller of its current fighting behaviour, and
 * does nothing under another behaviour.
 */
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"

namespace Game::Enemy {

void HumanoidNPC::Smash() {
    const Ref<BaseControllerNPC> controller = CurrentController();
    const Ref<SmartHumanoidController> fighter = controller ? controller->Get<SmartHumanoidController>() : nullptr;
    if (!fighter || !fighter->AnimationController) return;
    // The list holds the NPC's own object, so that its blow spares it.
    const Ref<SceneObject> spared[] = {Object()};
    fighter->AnimationController->Smash(StatusNpc, spared);
}

}  // namespace Game::Enemy
