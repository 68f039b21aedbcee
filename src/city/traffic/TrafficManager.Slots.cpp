/*
 * Rations the smart combat controllers, of which at most MaxCountSmartControllers are handed out
 * from a first-come queue. NPCs enter through EnrollSmartSlotQueue, ProceedSmartSlots promotes a
 * few per call from the front, and a slot is tied to the return of the smart controller to the
 * pool. An NPC that goes back to the pool while waiting is taken out of the queue.
 */
#include "city/traffic/TrafficManager.h"
#include "foundation/pool/PoolManager.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"

namespace Game::Traffic {

using Enemy::BaseNPC;
using Type = BaseNPC::NPCControllerType;

void TrafficManager::EnrollSmartSlotQueue(Ref<BaseNPC> npc) {
    if (DebugShowMessages) Log::Info("Занял очередь");
    if (!npc || npc->CurrentControllerType() == Type::Smart) return;
    if (!std::ranges::count(smartSlotQueue, npc)) smartSlotQueue.push_back(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {this, &TrafficManager::LeaveQueue});
}

// Finding nothing is normal, because ProceedSmartSlots may have taken the NPC off the queue
// already.
void TrafficManager::LeaveQueue(SceneObject& npc) {
    const auto found = std::ranges::find_if(
        smartSlotQueue, [&](const Ref<BaseNPC>& queued) { return queued && &queued->Object() == &npc; });
    if (found != smartSlotQueue.end()) smartSlotQueue.erase(found);
}

void TrafficManager::ProceedSmartSlots() {
    // A switching limit of zero has to be caught here: the loop counts first and compares
    // afterwards, so it would still promote one NPC.
    if (smartSlotQueue.empty() || currentSmartControllersCount >= MaxCountSmartControllers ||
        SmartSwitchingPerFrame <= 0) {
        return;
    }
    int switched = 0;
    // TakeSmartSlot raises the count inside the loop, so both limits hold. With 3 of 5 slots taken
    // and 4 switches allowed, two NPCs are promoted.
    while (!smartSlotQueue.empty() && currentSmartControllersCount < MaxCountSmartControllers) {
        const Ref<BaseNPC> npc = smartSlotQueue.front();
        // Removed before the controller changes, so callbacks set off by the change find the queue
        // already without this NPC.
        smartSlotQueue.erase(smartSlotQueue.begin());
        // One who died while waiting is not woken to fight: death no longer blocks the switch.
        if (npc && !(npc->StatusNpc && npc->StatusNpc->IsDead())) {
            const Ref<Enemy::BaseControllerNPC> controller = npc->ChangeController(Type::Smart);
            if (const Ref<Enemy::SmartHumanoidController> smart =
                    controller ? controller->Get<Enemy::SmartHumanoidController>() : nullptr) {
                smart->InitBackToDummyLogic();
                smart->AddPersonalTarget(npc->LastDesturber);
                TakeSmartSlot();
                // Hooked to the controller and not to the NPC, so the slot follows the
                // controller's life.
                PoolManager::Instance()->AddBeforeReturnEvent(smart, {this, &TrafficManager::FreeSlotOnReturn});
            }
        }
        // Each entry taken off the queue counts, including a dead NPC or one whose switch gave no
        // smart controller.
        if (++switched >= SmartSwitchingPerFrame) break;
    }
}

// Does not check the maximum itself; ProceedSmartSlots tests it before each promotion.
void TrafficManager::TakeSmartSlot() {
    ++currentSmartControllersCount;
    if (DebugShowMessages) Log::Error("Взял слот; {}/{}", currentSmartControllersCount, MaxCountSmartControllers);
}

void TrafficManager::FreeSmartSlot() {
    --currentSmartControllersCount;
    if (DebugShowMessages) Log::Error("Освободил слот; {}/{}", currentSmartControllersCount, MaxCountSmartControllers);
}

}  // namespace Game::Traffic
