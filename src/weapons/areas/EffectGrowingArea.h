#pragma once

#include "weapons/areas/EffectArea.h"

namespace Game::Weapons {

/// An area whose sphere grows or shrinks from each activation on, until it has left its range.
class EffectGrowingArea : public EffectArea {
public:
    float MinRadius = 1;      ///< m
    float MaxRadius = 1;      ///< m
    float GrowPerSecond = 0;  ///< m/s; negative shrinks
    bool StartFromMin = true;

    static void Describe(Fields<EffectGrowingArea>& fields);

    using EffectArea::Activate;
    void Activate() override;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void ResetRadius() { SetAreaRadius(StartFromMin ? MinRadius : MaxRadius); }
    void SetAreaRadius(float radius);

    float currRadius = 0;
};

}  // namespace Game::Weapons
