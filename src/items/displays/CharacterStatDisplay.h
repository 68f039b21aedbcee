#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Shows a CharacterStat, which pushes its value in.
class CharacterStatDisplay : public Component {
public:
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;  ///< s between redraws of its own

    static void Describe(Fields<CharacterStatDisplay>& fields);

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    /// Only one above 0 is taken, and nothing is redrawn.
    void SetMax(float value);

    virtual void UpdateDisplayValue() = 0;
    /// With the signed change, after the redraw.
    virtual void OnChanged(float amount) = 0;

protected:
    void OnCreated() override;

    float current = 0;
    float max = 100;
};

}  // namespace Game::Character
