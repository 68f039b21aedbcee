#pragma once

#include "weapons/effects/BaseVFX.h"
#include "weapons/effects/LineController.h"

namespace Game::Effects {

/// Lines that always act together. Its particle systems are only ever emitted.
class LineControllersPack final : public ParticleSystemsPack {
public:
    std::vector<Ref<LineController>> LineControllers;

    static void Describe(Fields<LineControllersPack>& fields);

    /// The lines alone.
    void Emit();
    void Emit(int amount, float lifeTime) override;
    void Play() override;
    void Play(Vec3 fromPosition, Vec3 direction, float incLength);
    void Stop() override;
    void Clear() override;
};

/// A beam.
class LinedVFX final : public BaseVFX {
public:
    std::vector<Ref<LineControllersPack>> LinePacks;  ///< decoration, which keeps its own places and axes
    Ref<LineControllersPack> PointingLinesPack;       ///< aimed by the caller

    static void Describe(Fields<LinedVFX>& fields);

    void EmitVFX() override;
    void PlayVFX() override;
    void PlayVFX(Vec3 fromPosition, Vec3 direction, float incLength);
    void StopVFX() override;
    void ClearVFX() override;

private:
    void ForAllLines(void (LineControllersPack::*act)());
};

}  // namespace Game::Effects
