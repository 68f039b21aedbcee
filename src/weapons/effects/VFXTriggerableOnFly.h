#pragma once

#include "weapons/effects/TriggerableVFX.h"

namespace Game::Effects {

/// A trail that shows while the hero flies, such as the fire of his boots.
class VFXTriggerableOnFly final : public TriggerableVFX {
private:
    bool StopsAtFirst() const override;
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;
};

}  // namespace Game::Effects
