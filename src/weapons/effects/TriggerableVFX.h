#pragma once

#include "weapons/effects/BaseVFX.h"

namespace Game::Effects {

/// Plays a trail on its object whenever it is told to, until the object goes back to the pool.
class TriggerableVFX : public Component {
public:
    std::string VisualEffect{NoEffect};

    static void Describe(Fields<TriggerableVFX>& fields);

    /// Runs at its first start. Whoever takes its object from the pool again must call it.
    void Initialization();
    void Deinitialization();

    void StartVFX();
    void StopVFX();

protected:
    /// Whether a trail that is already there ends at Initialization.
    virtual bool StopsAtFirst() const { return true; }
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

private:
    void OnStart() override { Initialization(); }
    void OnDestroyed() override { Deinitialization(); }

    bool initialized = false;
};

}  // namespace Game::Effects
