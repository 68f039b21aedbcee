/*
 * Holds a stat's current and maximum value and leaves the drawing to the derived class, which is
 * asked to redraw at each SetCurrent and, if DoSlowUpdate is set, on a timer.
 */
#include "items/displays/CharacterStatDisplay.h"

namespace Game::Character {

void CharacterStatDisplay::Describe(Fields<CharacterStatDisplay>& fields) {
    fields.Add("DoSlowUpdate", &CharacterStatDisplay::DoSlowUpdate);
    fields.Add("SlowUpdateRate", &CharacterStatDisplay::SlowUpdateRate);
    fields.Add("current", &CharacterStatDisplay::current);
    fields.Add("max", &CharacterStatDisplay::max);
}

void CharacterStatDisplay::OnCreated() {
    if (DoSlowUpdate) CallEvery(SlowUpdateRate, SlowUpdateRate, &CharacterStatDisplay::UpdateDisplayValue);
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // The maximum goes first because SetCurrent clamps to it: from 100, Setup(200, 150) shows 150
    // and not 100.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0 ? Clamp(value, 0, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}

}  // namespace Game::Character
