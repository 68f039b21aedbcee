/*
 * Ties one named trail of the effects manager to one object. The initialized flag lets
 * Initialization and Deinitialization alternate: whichever of pool return, manager teardown or
 * destruction comes first ends the trail and unhooks the triggers. Derived classes supply those
 * triggers through SetTriggerEvent and UnsetTriggerEvent.
 */
#include "weapons/effects/TriggerableVFX.h"

#include "foundation/pool/PoolManager.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Effects {

void TriggerableVFX::Describe(Fields<TriggerableVFX>& fields) {
    fields.Add("VisualEffect", &TriggerableVFX::VisualEffect);
    fields.Watch("initialized", &TriggerableVFX::initialized);
    fields.Method("StartVFX", &TriggerableVFX::StartVFX);
    fields.Method("StopVFX", &TriggerableVFX::StopVFX);
}

void TriggerableVFX::Initialization() {
    if (std::exchange(initialized, true)) return;
    if (StopsAtFirst()) StopVFX();
    SetTriggerEvent();
    PoolManager::Instance()->AddBeforeReturnEvent(this, {this, &TriggerableVFX::Deinitialization});
    VisualEffectsManager::Instance()->OnDeinitializationAction.Add(this, &TriggerableVFX::Deinitialization);
}

void TriggerableVFX::Deinitialization() {
    const Ref<VisualEffectsManager> effects = VisualEffectsManager::IfAny();
    // Several events can lead here for one object; the exchange makes a second call do nothing
    // until Initialization has run again.
    if (!effects || !std::exchange(initialized, false)) return;
    StopVFX();
    UnsetTriggerEvent();
    effects->OnDeinitializationAction.RemoveAll(this);
}

void TriggerableVFX::StartVFX() {
    VisualEffectsManager::Instance()->PlayTrailedEffect(VisualEffect, Object());
}

void TriggerableVFX::StopVFX() {
    if (const Ref<VisualEffectsManager> effects = VisualEffectsManager::IfAny()) {
        effects->StopTrailedEffect(VisualEffect, Object());
    }
}

}  // namespace Game::Effects
