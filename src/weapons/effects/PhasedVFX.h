#pragma once

#include "weapons/effects/BaseVFX.h"

namespace Game::Effects {

/// An effect with grades, such as the fire of an engine.
class PhasedVFX final : public BaseVFX {
public:
    std::vector<std::string> Phases;  ///< one for each pack

    static void Describe(Fields<PhasedVFX>& fields) {
        fields.Extends<BaseVFX>();
        fields.Add("Phases", &PhasedVFX::Phases);
        fields.Watch("currentGrade", &PhasedVFX::currentGrade);
        fields.Method("PlayPhase", &PhasedVFX::PlayPhase);
    }

    /// A phase that it does not have, such as "None", stops it.
    void PlayPhase(std::string_view phase) {
        if (phase == currentGrade) return;
        StopVFX();
        const auto found = std::ranges::find(Phases, phase);
        if (phase == NoEffect || found == Phases.end()) return;
        PlayVFX(static_cast<int>(found - Phases.begin()));
        currentGrade = phase;
    }

    /// However it was stopped, the same phase can start it again.
    void StopVFX() override {
        BaseVFX::StopVFX();
        currentGrade = NoEffect;
    }

private:
    std::string currentGrade{NoEffect};
};

}  // namespace Game::Effects
