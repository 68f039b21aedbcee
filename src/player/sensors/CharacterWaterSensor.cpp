/*
 * Measures how deep a character is in water, and from that drives its drowning and a swim effect
 * on the surface. The two have thresholds of their own, and drowning is settled first, so it works
 * without a VisualEffectsManager.
 */
#include "player/sensors/CharacterWaterSensor.h"

#include "player/entity/HitEntity.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Character {

void CharacterWaterSensor::Describe(Fields<CharacterWaterSensor>& fields) {
    fields.Extends<WaterSensor>();
    fields.Add("SwimEffect", &CharacterWaterSensor::SwimEffect);
    fields.Add("DepthForDrowning", &CharacterWaterSensor::DepthForDrowning);
}

void CharacterWaterSensor::Init(HitEntity& hitEntity) {
    Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnPhysicsStep() {
    WaterSensor::OnPhysicsStep();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::SlowUpdate() {
    if (!currentHitEntity) return;
    const float depth = waterHeight - currentHitEntity->Position().y;
    if (depth >= DepthForDrowning) {
        // With water at 10 and a DepthForDrowning of 1.5, a character at 8 is 2 deep, and 8.5 is
        // passed: the height at which drowning begins.
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1);
    } else {
        currentHitEntity->IsInWater = false;
    }

    const auto effects = Effects::VisualEffectsManager::IfAny();
    if (!effects) return;
    if (depth >= DepthForEffect) {
        effects->PlayEffect(SwimEffect, Object(), WithY(Position(), waterHeight), Flat(Object().Forward()));
    } else {
        effects->StopEffect(SwimEffect, Object());
    }
}

}  // namespace Game::Character
