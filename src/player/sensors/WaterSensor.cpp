#include "player/sensors/WaterSensor.h"

#include "foundation/GameManager.h"
#include "platform/physics/Collider.h"

namespace Game::Character {

void SurfaceStatePack::Describe(Fields<SurfaceStatePack>& fields) {
    fields.Watch("AboveGround", &SurfaceStatePack::AboveGround);
    fields.Watch("AboveWater", &SurfaceStatePack::AboveWater);
    fields.Watch("InWater", &SurfaceStatePack::InWater);
}

void WaterSensor::Describe(Fields<WaterSensor>& fields) {
    fields.Add("DebugLog", &WaterSensor::DebugLog);
    fields.Watch("state", &WaterSensor::currSurfaceStatePack);
    fields.Watch("waterHeight", &WaterSensor::waterHeight);
}

bool WaterSensor::IsWater(const Collider& collider) {
    static const int waterLayerNumber = Layers::Named("Water");
    return collider.Object().Layer() == waterLayerNumber;
}

void WaterSensor::CheckForThisStep() {
    if (std::exchange(checkedInStep, Time::StepCount()) != Time::StepCount()) CheckSurface();
}

void WaterSensor::Reset() {
    ForgetTriggers();
    waterHeight = DefaultSurfaceHeight;
    currSurfaceStatePack = {};
}

// Also on deactivation, which sends no exit: a body that is put away in the sea may come back on land.
void WaterSensor::ForgetTriggers() {
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
}

void WaterSensor::OnEnabled() {
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Сенсор воды проснулся.");
}

void WaterSensor::OnTriggerEnter(Collider& other) {
    if (!IsWater(other) || lastEnteredTrigger == &other) return;
    waterHeight = other.Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Object().Name());
}

// A sensor that was reset in the water will not be told again that it has entered.
void WaterSensor::OnTriggerStay(Collider& other) {
    if (waterTriggersCount == 0) OnTriggerEnter(other);
}

void WaterSensor::OnTriggerExit(Collider& other) {
    if (!IsWater(other)) return;
    if (lastEnteredTrigger == &other) lastEnteredTrigger = nullptr;
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

}  // namespace Game::Character
