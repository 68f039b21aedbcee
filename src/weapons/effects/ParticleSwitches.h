#pragma once

#include "foundation/Game.h"
#include "platform/render/effects/ParticleSystem.h"

// Small helpers for templates. Each starts afresh when it is enabled.
namespace Game::Effects {

/// Switches its object off after a while.
class DelayedDisableObject : public Component {
public:
    float Delay = 0;  ///< s

    static void Describe(Fields<DelayedDisableObject>& fields) {
        fields.Add("Delay", &DelayedDisableObject::Delay, AtLeast(0));
    }

private:
    void OnEnabled() override { CallAfter(Delay, &DelayedDisableObject::Disable); }
    void OnDisabled() override { CancelCalls(); }
    void Disable() { Object().SetActive(false); }
};

/// The same, after five seconds unless it is told otherwise.
class TurnOffIn10sec final : public DelayedDisableObject {
public:
    TurnOffIn10sec() { Delay = 5; }

    static void Describe(Fields<TurnOffIn10sec>& fields) {
        fields.Add("timeDelay", &TurnOffIn10sec::Delay, AtLeast(0));
    }
};

/// The particle system on its object plays for as long as this is enabled.
class EmitOnEnable final : public Component {
private:
    void OnEnabled() override { Require<ParticleSystem>().Play(); }
    void OnDisabled() override { Require<ParticleSystem>().Stop(); }
};

/// The particle system on its object plays for the sum of two times.
class FadeOutParticles final : public Component {
public:
    float DelayBeforeFade = 0;      ///< s
    float StartedFadeProgress = 1;  ///< s

    static void Describe(Fields<FadeOutParticles>& fields) {
        fields.Add("DelayBeforeFade", &FadeOutParticles::DelayBeforeFade, AtLeast(0));
        fields.Add("StartedFadeProgress", &FadeOutParticles::StartedFadeProgress);
    }

private:
    void OnEnabled() override {
        Require<ParticleSystem>().Play();
        CallAfter(DelayBeforeFade + StartedFadeProgress, &FadeOutParticles::StopEmitting);
    }
    void OnDisabled() override { CancelCalls(); }
    void StopEmitting() { Require<ParticleSystem>().Stop(); }
};

}  // namespace Game::Effects
