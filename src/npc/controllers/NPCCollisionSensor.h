#pragma once

#include "npc/controllers/BaseControllerNPC.h"

namespace Game::Enemy {

/// A trigger on one side of a runner or a fighter, which tells it that side is blocked until it drops the news.
class NPCCollisionSensor final : public Component {
public:
    using HumanoidSensorType = BaseControllerNPC::HumanoidSensorType;

    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<BaseControllerNPC> HumanoidController;

    static void Describe(Fields<NPCCollisionSensor>& fields) {
        fields.Add("SensorType", &NPCCollisionSensor::SensorType);
        fields.Add("HumanoidController", &NPCCollisionSensor::HumanoidController);
    }

private:
    void OnTriggerStay(Collider& /*other*/) override {
        if (HumanoidController) HumanoidController->UpdateSensorInfo(SensorType);
    }
};

}  // namespace Game::Enemy
