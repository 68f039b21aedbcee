/*
 * Counts the stacks of a buff and keeps its clock, while derived classes make and undo the actual
 * change in AddStackEffect and ClearStacksEffects.
 */
#include "weapons/combos/BaseBuff.h"

#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Weapons {

void BaseBuff::Describe(Fields<BaseBuff>& fields) {
    fields.Add("DebugLog", &BaseBuff::DebugLog);
    fields.Add("MaxStacks", &BaseBuff::MaxStacks);
    fields.Add("EffectDuration", &BaseBuff::EffectDuration, AtLeast(0));
    fields.Add("StackableDuration", &BaseBuff::StackableDuration, AtLeast(0));
    fields.Add("VisualEffect", &BaseBuff::VisualEffect);
    fields.Watch("effectIsActive", &BaseBuff::effectIsActive);
    fields.Watch("currStacks", &BaseBuff::currStacks);
}

void BaseBuff::StartEffect() {
    // At MaxStacks a further start affects only the time, which is still renewed or extended.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    // With a duration of 5 s, a buff started at 10 s and again at 12 s ends at 17 s, or at 20 s
    // with StackableDuration. effectIsActive still tells here whether there is an earlier end to
    // add to, so it is set afterwards.
    timeToStop = (effectIsActive && StackableDuration ? timeToStop : Time::ExactNow()) + EffectDuration;
    effectIsActive = true;
    if (const auto effects = Effects::VisualEffectsManager::Instance()) {
        effects->PlayParentedEffect(VisualEffect, Object());
    }
}

void BaseBuff::StopEffect() {
    if (!std::exchange(effectIsActive, false)) return;
    currStacks = 0;
    ClearStacksEffects();
    if (const auto effects = Effects::VisualEffectsManager::Instance()) {
        effects->StopParentedEffect(VisualEffect, Object());
    }
}

void BaseBuff::OnPhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && Time::HasReached(Time::ExactNow(), timeToStop)) StopEffect();
}

}  // namespace Game::Weapons
