#include "npc/combat/SmartHumanoidController.h"

#include "npc/factions/FactionsManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"

namespace Game::Enemy {

void SmartHumanoidController::Describe(Fields<SmartHumanoidController>& fields) {
    fields.Extends<BaseControllerNPC>();
    fields.Watch("personalTargets", &SmartHumanoidController::personalTargets);
    fields.Watch("targetInSightSensor", &SmartHumanoidController::targetInSightSensor);
    fields.Watch("secondaryTargetInSightSensor", &SmartHumanoidController::secondaryTargetInSightSensor);
    fields.Watch("BackToTargetSearching", &SmartHumanoidController::BackToTargetSearching);
    fields.Watch("changeOnDummy", &SmartHumanoidController::changeOnDummy);
}

void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
}

void SmartHumanoidController::DeInit() {
    if (changeOnDummy)
        CurrentControlledNpc()->StatusNpc->OnHitEvent.Remove(this, &SmartHumanoidController::ResetSearchTimer);
    BackToTargetSearching = 0;
    changeOnDummy = false;
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::InitBackToDummyLogic() {
    if (!IsInited() || changeOnDummy) return;
    CurrentControlledNpc()->StatusNpc->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::ResetSearchTimer(Ref<HitEntity> /*disturber*/) {
    BackToTargetSearching = BackToTargetSearchingTime;
}

bool SmartHumanoidController::IsFriend(const HitEntity& target) const {
    return FactionsManager::Instance()->GetRelations(CurrentControlledNpc()->StatusNpc->Faction, target.Faction) ==
           Relations::Friendly;
}

void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> newTarget) {
    if (!IsInited() || !newTarget || IsFriend(*newTarget)) return;
    if (!std::ranges::count(personalTargets, newTarget)) personalTargets.push_back(newTarget);
    AddTarget(newTarget, false);
}

void SmartHumanoidController::AddTarget(Ref<HitEntity> newTarget, bool toSecondary) {
    if (!IsInited() || !newTarget || IsFriend(*newTarget)) return;
    const BaseNPC& npc = *CurrentControlledNpc();
    if (newTarget == npc.StatusNpc || newTarget->Object().IsUnder(npc.Object())) return;
    std::vector<Ref<HitEntity>>& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (!std::ranges::count(list, newTarget)) list.push_back(newTarget);
}

}  // namespace Game::Enemy
