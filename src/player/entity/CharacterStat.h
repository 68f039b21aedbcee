#pragma once

#include "foundation/scheduling/SlowUpdateProc.h"

namespace Game::Character {

class CharacterStatDisplay;

/// Health or stamina: a value between 0 and a maximum, which may regenerate and may be on show.
class CharacterStat {
public:
    static constexpr float SlowUpdatePeriod = 1;  ///< s between redraws while it regenerates

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    Ref<CharacterStatDisplay> StatDisplay;  ///< optional

    explicit CharacterStat(std::string name = {}) : Name(std::move(name)) {}
    CharacterStat(const CharacterStat&) = delete;
    CharacterStat& operator=(const CharacterStat&) = delete;

    static void Describe(Fields<CharacterStat>& fields);

    /// Fills it.
    void Setup() { Setup(Max, Max); }
    /// `current` is taken as it is, and `max` only when it is above 0.
    void Setup(float current, float max);

    /// Adds the amount, and lets the display react to it: for hits and healing.
    void Change(float amount);
    /// Adds the amount quietly: for the cost of an effort.
    void SetAmount(float amount) { Set(Current + amount); }
    void Set(float value);

    /// One physics step of regeneration.
    void DoFixedUpdate();
    float RegenModifier() const { return RegenPerSecond * Time::StepLength; }

private:
    void SlowUpdate();

    SlowUpdateProc slowUpdateProc{this, &CharacterStat::SlowUpdate, SlowUpdatePeriod};
};

}  // namespace Game::Character
