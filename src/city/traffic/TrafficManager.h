#pragma once

#include "foundation/Single.h"

namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Traffic {

/// Fills the streets around the camera with people, and decides which of them may fight: the combat behaviour is
/// dear, so NPCs that want to fight queue for one of a few slots.
class TrafficManager final : public Component, public Single<TrafficManager> {
public:
    int MaxCountSmartControllers = 5;  ///< at most this many fight at once
    int SmartSwitchingPerFrame = 3;    ///< slots granted in one frame
    bool DebugShowMessages = false;

    static void Describe(Fields<TrafficManager>& fields);

    /// Asks for a combat behaviour. One that fights already is ignored; one that leaves the game leaves the queue.
    void EnrollSmartSlotQueue(Ref<Enemy::BaseNPC> npc);
    /// Grants slots to the queue while there are some free.
    void ProceedSmartSlots();
    void TakeSmartSlot();
    void FreeSmartSlot();

private:
    void OnCreated() override { BecomeInstance(); }
    void OnFrame() override { ProceedSmartSlots(); }
    void LeaveQueue(SceneObject& npc);
    void FreeSlotOnReturn(SceneObject& /*controller*/) { FreeSmartSlot(); }

    std::vector<Ref<Enemy::BaseNPC>> smartSlotQueue;  ///< first come, first served
    int currentSmartControllersCount = 0;
};

}  // namespace Game::Traffic
