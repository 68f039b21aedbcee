/*
 * Plays the clip that brings an NPC out of a vehicle and picks what it does next. StartInCar locks
 * the NPC's controller and starts the clip; OnFinishExitAnimation must follow to release the lock.
 * The driver's state is kept between the two calls, as the second takes no arguments.
 */
#include "npc/controllers/VehicleInteractionsControllerNPC.h"

#include "city/traffic/TrafficManager.h"
#include "npc/controllers/RunnerHumanoidController.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/animation/Animator.h"
#include "vehicles/VehicleType.h"

namespace Game::Enemy {
namespace {

constexpr AnimatorParameter VehicleTypeHash = "VehicleType";
constexpr AnimatorParameter ForceGetHash = "ForceGet";
constexpr AnimatorParameter DeadInCarHash = "DeadInCar";
constexpr AnimatorParameter StartInCarHash = "StartInCar";

}  // namespace

void VehicleInteractionsControllerNPC::Describe(Fields<VehicleInteractionsControllerNPC>& fields) {
    fields.Extends<BaseControllerNPC>();
    fields.Watch("lastDriverDeadStatus", &VehicleInteractionsControllerNPC::lastDriverDeadStatus);
    fields.Method("OnFinishExitAnimation", &VehicleInteractionsControllerNPC::OnFinishExitAnimation);
}

void VehicleInteractionsControllerNPC::StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead) {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (!npc) return;
    lastDriverDeadStatus = driverDead;
    // Set before the clip starts, so that a hit during the exit cannot swap the controller and
    // lose the ending.
    npc->BlockChangeController = true;
    const Ref<Animator> animator = npc->NPCAnimator;
    if (!animator) return;
    animator->SetInt(VehicleTypeHash, int(vehicleType));
    animator->SetBool(ForceGetHash, force);
    animator->SetBool(DeadInCarHash, driverDead);
    // Fired after the three parameters, so that the transition it starts already sees their new
    // values.
    animator->SetTrigger(StartInCarHash);
    // The clip climbs round the door, which the body must not try to follow.
    animator->AppliesRootMotion = false;
}

void VehicleInteractionsControllerNPC::OnFinishExitAnimation() {
    const Ref<BaseNPC> npc = CurrentControlledNpc();
    if (!npc) return;
    // A dead driver goes no further: root motion stays off and the lock stays on, and no new
    // controller is chosen.
    if (lastDriverDeadStatus) {
        if (npc->StatusNpc) npc->StatusNpc->Die();
        return;
    }
    if (npc->NPCAnimator) npc->NPCAnimator->AppliesRootMotion = true;
    // The lock must be lifted before the ChangeController calls below, which it would otherwise
    // block.
    npc->BlockChangeController = false;
    using Type = BaseNPC::NPCControllerType;
    // An NPC without links is treated like a coward here and runs.
    if (npc->SpecificNpcLinks && npc->SpecificNpcLinks->SmartActionType != ActionType::Coward) {
        Traffic::TrafficManager::Instance()->EnrollSmartSlotQueue(npc);
        if (const Ref<BaseControllerNPC> waiting = npc->ChangeController(Type::Waiting)) {
            waiting->ChangeWaitState(WaitingType::FakeAiming);
        }
        return;
    }
    npc->ChangeController(Type::Runner);
}

}  // namespace Game::Enemy
