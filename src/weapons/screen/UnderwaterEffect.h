#pragma once

#include "foundation/Single.h"

namespace Game::GlobalComponent {

/// Turns the view into murky water while the game's camera is below the surface.
class UnderwaterEffect final : public Component, public Single<UnderwaterEffect, IfMissing::Search> {
public:
    Color FogColor;
    float FogStartDistance = 0;  ///< m at which nothing is seen any more; the murk begins at a quarter of it

    static void Describe(Fields<UnderwaterEffect>& fields);

    /// The height of the surface. It holds until the camera is found above it.
    void SetDepth(float d) { depth = d; }

private:
    static constexpr float NoWater = -1000;  ///< m

    void OnCreated() override;
    void OnFrame() override;
    void EnableEffect();
    void DisableEffect();

    Color noramalColor;
    float depth = NoWater;
    bool effectEnabled = false;
};

}  // namespace Game::GlobalComponent
