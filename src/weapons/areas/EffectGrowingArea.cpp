/*
 * Moves the radius of the trigger's sphere by GrowPerSecond for as long as the area is active and
 * the radius is within its range.
 */
#include "weapons/areas/EffectGrowingArea.h"

#include "platform/physics/SphereCollider.h"

namespace Game::Weapons {

void EffectGrowingArea::Describe(Fields<EffectGrowingArea>& fields) {
    fields.Extends<EffectArea>();
    fields.Add("MinRadius", &EffectGrowingArea::MinRadius);
    fields.Add("MaxRadius", &EffectGrowingArea::MaxRadius);
    fields.Add("GrowPerSecond", &EffectGrowingArea::GrowPerSecond);
    fields.Add("StartFromMin", &EffectGrowingArea::StartFromMin);
    fields.Watch("currRadius", &EffectGrowingArea::currRadius);
}

void EffectGrowingArea::OnCreated() {
    // Goes first, as it finds the TriggerCollider that ResetRadius then sizes.
    EffectArea::OnCreated();
    ResetRadius();
}

void EffectGrowingArea::Activate() {
    // First, or it would catch whoever stands within the size that it had last time, and never see them leave.
    ResetRadius();
    EffectArea::Activate();
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    // The test precedes the move, so the last radius lies just outside the range and stays there
    // until the next activation. StartFromMin has to fit the sign of GrowPerSecond: shrinking from
    // MinRadius ends after one step.
    if (!IsActive() || currRadius < MinRadius || currRadius > MaxRadius) return;
    SetAreaRadius(currRadius + GrowPerSecond * Time::StepLength);
}

void EffectGrowingArea::SetAreaRadius(float radius) {
    currRadius = radius;
    if (const auto sphere = TriggerCollider.As<SphereCollider>()) sphere->SetRadius(radius);
}

}  // namespace Game::Weapons
