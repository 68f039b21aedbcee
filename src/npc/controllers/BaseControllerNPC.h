#pragma once

#include "foundation/Game.h"
#include "npc/root/ActionType.h"

namespace Platform {
class Animator;
class AnimatorGraph;
}  // namespace Platform

namespace Game::Enemy {

class BaseNPC;

/// A behaviour that a BaseNPC can be given: a pooled object that lives under the NPC while it is in use.
class BaseControllerNPC : public Component {
public:
    /// Which side a collision sensor watches.
    enum class HumanoidSensorType { Front, Right, Left };

    /// Optional: its graph replaces the NPC animator's while this controller is live, and stays after.
    Ref<Animator> AnimatorWithController;

    static void Describe(Fields<BaseControllerNPC>& fields);

    Ref<BaseNPC> CurrentControlledNpc() const { return currentControlledNpc; }
    bool IsInited() const { return isInited; }

    virtual void Init(BaseNPC& controlledNPC);
    virtual void DeInit();
    /// Only a waiting controller has poses.
    virtual void ChangeWaitState(WaitingType /*waitType*/) {}

    void UpdateSensorInfo(HumanoidSensorType sensorType);
    void DropSensorStatus() { leftBlocked = rightBlocked = frontBlocked = false; }

protected:
    // Set by the collision sensors, and kept until the controller drops them.
    bool leftBlocked = false;
    bool rightBlocked = false;
    bool frontBlocked = false;

private:
    Ref<BaseNPC> currentControlledNpc;
    bool isInited = false;
};

}  // namespace Game::Enemy
