#pragma once

#include "platform/render/effects/TrailRenderer.h"
#include "weapons/effects/BaseVFX.h"

namespace Game::Effects {

/// A trail, which outlives its owner for as long as it takes to fade.
class TrailedVFX final : public BaseVFX {
public:
    Ref<TrailRenderer> Trail;            ///< optional
    float TrailIndependentLifetime = 5;  ///< s from its end until it goes back to the pool
    bool UnparentOnStop = true;
    bool ClearTrailImmediately = false;

    static void Describe(Fields<TrailedVFX>& fields) {
        fields.Extends<BaseVFX>();
        fields.Add("Trail", &TrailedVFX::Trail);
        fields.Add("TrailIndependentLifetime", &TrailedVFX::TrailIndependentLifetime);
        fields.Add("UnparentOnStop", &TrailedVFX::UnparentOnStop);
        fields.Add("ClearTrailImmediately", &TrailedVFX::ClearTrailImmediately);
    }

    void EndTrail() {
        if (UnparentOnStop) Object().SetParent(nullptr);
        StopVFX();
        if (Trail && ClearTrailImmediately) Trail->Clear();
    }
};

}  // namespace Game::Effects
