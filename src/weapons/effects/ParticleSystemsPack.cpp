/*
 * Passes each action on to a group of particle systems, and remembers a play so that it can resume
 * once the object is enabled again.
 */
#include "weapons/effects/ParticleSystemsPack.h"

#include "platform/render/effects/ParticleSystem.h"

namespace Game::Effects {
namespace {

// Rounds up: a rate of 12.5 gives 13. With no rate, a first burst of at most 30 gives 30; with
// neither, the result is 0.
int OwnAmount(const ParticleSystem& system) {
    const bool onlyBursts = system.Rate <= 0 && !system.Bursts.empty();
    return TruncateToInt(std::ceil(onlyBursts ? system.Bursts.front().Count.Max : system.Rate));
}

}  // namespace

void ParticleSystemsPack::Describe(Fields<ParticleSystemsPack>& fields) {
    fields.Add("ParticleSystems", &ParticleSystemsPack::ParticleSystems);
    fields.Watch("isPlaying", &ParticleSystemsPack::isPlaying);
}

/// Deactivation has stopped its systems, as when their owner was knocked down.
void ParticleSystemsPack::OnEnabled() {
    // The flag must be cleared first, or Play would return without starting anything.
    if (std::exchange(isPlaying, false)) Play();
}

void ParticleSystemsPack::Emit(int amount, float lifeTime) {
    for (const Ref<ParticleSystem>& system : ParticleSystems) {
        // Set before the emission, so that the new particles already get it.
        if (lifeTime > 0) system->Life = lifeTime;
        if (system->IsLive()) system->Emit(amount > 0 ? amount : OwnAmount(*system));
    }
}

void ParticleSystemsPack::Play() {
    if (std::exchange(isPlaying, true)) return;
    for (const Ref<ParticleSystem>& system : ParticleSystems) system->Play();
}

void ParticleSystemsPack::Stop() {
    // Without this, the next OnEnabled would start the systems again.
    isPlaying = false;
    for (const Ref<ParticleSystem>& system : ParticleSystems) system->Stop();
}

void ParticleSystemsPack::Clear() {
    for (const Ref<ParticleSystem>& system : ParticleSystems) system->Clear();
}

}  // namespace Game::Effects
