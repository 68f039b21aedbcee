/*
 * Holds a value and passes it to the display, if there is one. Set clamps and redraws at once,
 * while regeneration adds a little in each physics step and leaves most redraws to slowUpdateProc.
 */
#include "player/entity/CharacterStat.h"

#include "items/displays/CharacterStatDisplay.h"

namespace Game::Character {

void CharacterStat::Describe(Fields<CharacterStat>& fields) {
    fields.Add("Name", &CharacterStat::Name);
    fields.Add("Max", &CharacterStat::Max);
    fields.Add("Current", &CharacterStat::Current);
    fields.Add("RegenPerSecond", &CharacterStat::RegenPerSecond);
    fields.Add("StatDisplay", &CharacterStat::StatDisplay);
}

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    Current = current;
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    // The display hears the amount asked for, not the amount gained: at 90 of 100, a Change of 25
    // ends at 100 and still reports 25.
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::Set(float value) {
    Current = Clamp(value, 0, Max);
    SlowUpdate();
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0) return;
    // The step that fills it may overshoot, and the next one brings it back to Max here.
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += RegenModifier();
    // No redraw follows once it is full, so the step that fills it must not leave the display short of full.
    Current >= Max ? SlowUpdate() : slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterStat::SlowUpdate() {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}

}  // namespace Game::Character
