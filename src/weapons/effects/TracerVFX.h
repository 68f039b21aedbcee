#pragma once

#include "platform/render/effects/ParticleSystem.h"
#include "weapons/effects/BaseVFX.h"

namespace Game::Effects {

/// One particle that flies exactly as far as its shot. The first system of the first pack sets the pace.
class TracerVFX final : public BaseVFX {
public:
    float TrailLifeTime = 0.1f;  ///< s that the particle's trail lasts, however far it flies

    static void Describe(Fields<TracerVFX>& fields) {
        fields.Extends<BaseVFX>();
        fields.Add("TrailLifeTime", &TracerVFX::TrailLifeTime);
    }

    /// Along its z axis.
    void EmitTracer(float traceLength) { EmitVFX(1, FitTo(traceLength), AsAuthored); }

private:
    /// Gives the particle's lifetime.
    float FitTo(float traceLength) {
        if (ParticleSystemsPacks.empty() || ParticleSystemsPacks.front()->ParticleSystems.empty()) return AsAuthored;
        ParticleSystem& system = *ParticleSystemsPacks.front()->ParticleSystems.front();
        if (system.Speed.Max <= 0) return AsAuthored;

        const float lifeTime = traceLength / system.Speed.Max;
        if (system.Trail && TrailLifeTime > 0) system.Trail->LifeShare = TrailLifeTime / lifeTime;
        return lifeTime;
    }
};

}  // namespace Game::Effects
