#pragma once

#include "foundation/Game.h"

namespace Game::Weapons {

/// A change that lasts for a while, and that may grow each time it is started again.
class BaseBuff : public Component {
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    float EffectDuration = 5;           ///< s; at 0 it lasts until it is stopped
    bool StackableDuration = false;     ///< a start adds to the time left, instead of renewing it
    std::string VisualEffect = "None";  ///< played on its object meanwhile

    static void Describe(Fields<BaseBuff>& fields);

    bool IsActive() const { return effectIsActive; }
    void StartEffect();
    /// Takes all stacks away.
    void StopEffect();

protected:
    /// Makes the change that `currStacks` now calls for.
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    int currStacks = 0;

private:
    void OnPhysicsStep() override;

    bool effectIsActive = false;
    double timeToStop = 0;  ///< s of game time
};

}  // namespace Game::Weapons
