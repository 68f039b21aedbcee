/*
 * Links a behaviour to the NPC it drives and gathers blocked-side reports for derived controllers
 * to read. A derived class calls this Init before its own set-up and this DeInit after its own
 * clean-up, because CurrentControlledNpc is set only in between.
 */
#include "npc/controllers/BaseControllerNPC.h"

#include "npc/root/BaseNPC.h"
#include "platform/animation/Animator.h"

namespace Game::Enemy {

void BaseControllerNPC::Describe(Fields<BaseControllerNPC>& fields) {
    fields.Add("AnimatorWithController", &BaseControllerNPC::AnimatorWithController);
    fields.Watch("CurrentControlledNpc", &BaseControllerNPC::currentControlledNpc);
    fields.Watch("frontBlocked", &BaseControllerNPC::frontBlocked);
    fields.Watch("rightBlocked", &BaseControllerNPC::rightBlocked);
    fields.Watch("leftBlocked", &BaseControllerNPC::leftBlocked);
}

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    currentControlledNpc = controlledNPC;
    isInited = true;
    // Both animators are optional; if either is missing, the NPC keeps the graph it has.
    if (AnimatorWithController && controlledNPC.NPCAnimator) {
        controlledNPC.NPCAnimator->SetGraph(AnimatorWithController->Graph());
    }
}

void BaseControllerNPC::DeInit() {
    currentControlledNpc = nullptr;
    isInited = false;
}

void BaseControllerNPC::UpdateSensorInfo(HumanoidSensorType sensorType) {
    // Flags are only raised here, so sensors can report in whatever order; DropSensorStatus lowers
    // all three together.
    switch (sensorType) {
        case HumanoidSensorType::Front: frontBlocked = true; break;
        case HumanoidSensorType::Right: rightBlocked = true; break;
        case HumanoidSensorType::Left: leftBlocked = true; break;
    }
}

}  // namespace Game::Enemy
