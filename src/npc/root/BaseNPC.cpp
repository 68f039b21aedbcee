/*
 * Keeps a pooled NPC supplied with one borrowed behaviour at a time. Init picks the quiet
 * controller, ChangeController swaps it on request, and DeInit hands it back. An alarm is turned
 * into such a swap, to waiting or to running, according to faction and temper. A slow tick, driven
 * by the physics step, returns the NPC itself to the pool once it stands outside the active
 * sectors.
 */
#include "npc/root/BaseNPC.h"

#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "player/sensors/WaterSensor.h"

namespace Game::Enemy {

void BaseNPC::NPCControllerLink::Describe(Fields<NPCControllerLink>& fields) {
    fields.Add("ControllerType", &NPCControllerLink::ControllerType);
    fields.Add("Controller", &NPCControllerLink::Controller);
}

void BaseNPC::Describe(Fields<BaseNPC>& fields) {
    fields.Add("Controllers", &BaseNPC::Controllers);
    fields.Add("QuietControllerType", &BaseNPC::QuietControllerType);
    fields.Add("NPCRigidbody", &BaseNPC::NPCRigidbody);
    fields.Add("NPCAnimator", &BaseNPC::NPCAnimator);
    fields.Add("RootModel", &BaseNPC::RootModel);
    fields.Add("SpecificNpcLinks", &BaseNPC::SpecificNpcLinks);
    fields.Add("StatusNpc", &BaseNPC::StatusNpc);
    fields.Add("NPCPhrases", &BaseNPC::NPCPhrases);
    fields.Add("WaterSensor", &BaseNPC::WaterSensor);
    fields.Watch("LastDesturber", &BaseNPC::LastDesturber);
    fields.Watch("BlockChangeController", &BaseNPC::BlockChangeController);
    fields.Watch("currentControllerType", &BaseNPC::currentControllerType);
    fields.Watch("currentNpcController", &BaseNPC::currentNpcController);
    fields.Method("ChangeController", &BaseNPC::ChangeController);
}

void BaseNPC::OnCreated() {
    // A sensor set beforehand wins. The search takes in inactive children too.
    if (!WaterSensor) WaterSensor = GetInChildren<Character::WaterSensor>(Inactive::Include);
}

void BaseNPC::Init() {
    // Relies on DeInit having left neither a controller nor a block. With a block, or with the
    // quiet type still marked as current, ChangeController would return early and the new life
    // would start without a fresh controller.
    ChangeController(QuietControllerType);
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::DeInit() {
    // The block stops ChangeController but not TearDownController, so it is cleared here for the
    // sake of the next Init.
    BlockChangeController = false;
    TearDownController();
}

Ref<BaseControllerNPC> BaseNPC::ChangeController(NPCControllerType newControllerType) {
    if (newControllerType == currentControllerType || BlockChangeController) return currentNpcController;
    // The old controller goes first. A request for None therefore ends with nothing live, and a
    // type without a usable row throws when the old behaviour is already gone.
    TearDownController();
    if (newControllerType == NPCControllerType::None) return nullptr;

    const auto link = std::ranges::find(Controllers, newControllerType, &NPCControllerLink::ControllerType);
    if (link == Controllers.end() || !link->Controller) {
        throw Error("Controller type '{}' for NPC '{}' not assigned!", EnumName(newControllerType), Object().Name());
    }
    const Ref<BaseControllerNPC> controller =
        PoolManager::Instance()->GetFromPool(link->Controller, Position(), Rotation());
    controller->Object().SetParent(Object());
    // Both fields are set before Init, so that code called from it already finds this controller
    // as the live one.
    currentNpcController = controller;
    currentControllerType = newControllerType;
    controller->Init(*this);
    return controller;
}

void BaseNPC::TearDownController() {
    // Both fields are cleared before DeInit runs, so that whatever it calls sees no live
    // controller and a nested teardown has nothing to hand back a second time.
    const Ref<BaseControllerNPC> controller = std::exchange(currentNpcController, nullptr);
    currentControllerType = NPCControllerType::None;
    if (!controller) return;
    controller->DeInit();
    PoolManager::Instance()->ReturnToPool(controller);
}

void BaseNPC::OnAlarm(Ref<HitEntity> disturber) {
    if (!disturber || !StatusNpc) return;
    if (FactionsManager::Instance()->GetRelations(disturber->Faction, StatusNpc->Faction) == Relations::Friendly)
        return;

    if (SpecificNpcLinks->SmartActionType != ActionType::Coward) {
        // Recorded even for an NPC that is fighting already, whose controller is then left as it
        // is.
        LastDesturber = disturber;
        if (currentControllerType == NPCControllerType::Smart) return;
        if (const Ref<BaseControllerNPC> waiting = ChangeController(NPCControllerType::Waiting)) {
            waiting->ChangeWaitState(WaitingType::FakeAiming);
        }
        Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(this);
        return;
    }

    // Cowards mostly run, and now and then freeze in panic.
    constexpr int Outcomes = 7, PanicFrom = 5;
    if (Random.Range(0, Outcomes) >= PanicFrom) {
        // A draw of 5 or more lands here, while 0 to 4 run away.
        if (const Ref<BaseControllerNPC> waiting = ChangeController(NPCControllerType::Waiting)) {
            waiting->ChangeWaitState(WaitingType::Funky);
        }
    } else if (const Ref<BaseControllerNPC> controller = ChangeController(NPCControllerType::Runner)) {
        // A blocked change returns the old controller, which may be of another class, so the
        // disturber is set only on a real runner.
        if (const Ref<RunnerHumanoidController> runner = controller->Get<RunnerHumanoidController>()) {
            runner->Disturber = disturber;
        }
    }
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) {
    if (NPCPhrases) NPCPhrases->TalkPhraseOfType(type);
}

void BaseNPC::SlowUpdate() {
    // The step that uses up the timer does not check yet. With steps of 0.6 s the timer goes from
    // 1 to 0.4 to -0.2, and the third call is the first to look at the sector.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    if (!SectorManager::Instance()->IsInActiveSector(Position())) PoolManager::Instance()->ReturnToPool(this);
}

void HumanoidNPC::Describe(Fields<HumanoidNPC>& fields) {
    fields.Extends<BaseNPC>();
    fields.Method("Smash", &HumanoidNPC::Smash);
}

}  // namespace Game::Enemy
