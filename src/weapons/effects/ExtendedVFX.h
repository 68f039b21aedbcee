#pragma once

#include "weapons/effects/BaseVFX.h"

namespace Game::Effects {

/// A hit, with packs of its own for a critical one.
class ExtendedVFX final : public BaseVFX {
public:
    std::vector<Ref<ParticleSystemsPack>> ExtendedSystemsPacks;  ///< optional

    static void Describe(Fields<ExtendedVFX>& fields) {
        fields.Extends<BaseVFX>();
        fields.Add("ExtendedSystemsPacks", &ExtendedVFX::ExtendedSystemsPacks);
    }

    void EmitHit(bool isCritical) {
        if (isCritical && !ExtendedSystemsPacks.empty()) {
            Choose(ExtendedSystemsPacks, lastPlayedCriticalIndex).Emit(AsAuthored, AsAuthored);
        } else {
            EmitVFX();
        }
    }

private:
    int lastPlayedCriticalIndex = 0;
};

}  // namespace Game::Effects
