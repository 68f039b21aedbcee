#pragma once

#include "foundation/pool/IInitable.h"
#include "weapons/effects/ParticleSystemsPack.h"

namespace Game::Effects {

/// The name of no effect, and of no phase.
inline constexpr std::string_view NoEffect = "None";

/// The top of an effect's template. It either emits a burst, or plays until it is stopped.
class BaseVFX : public Component, public IInitable {
public:
    std::string EffectType{NoEffect};                            ///< the name that it answers to
    std::vector<Ref<ParticleSystemsPack>> ParticleSystemsPacks;  ///< alternatives: each use takes one
    bool QueueInstedOfRandom = false;                            ///< they are taken in turn
    float AutoStopTimeOut = -1;                                  ///< s that a play lasts; negative for no end

    static void Describe(Fields<BaseVFX>& fields);

    bool IsPlaying() const { return isPlaying; }

    virtual void EmitVFX() { EmitVFX(AsAuthored, AsAuthored, AsAuthored); }
    void EmitVFX(int amount, float lifeTime, int index);
    virtual void PlayVFX() { PlayVFX(AsAuthored); }
    void PlayVFX(int index);
    /// Live particles go on.
    virtual void StopVFX();
    virtual void ClearVFX();

    void Init() override {}
    /// Its next user finds it as new.
    void DeInit() override;

protected:
    /// One of some packs, which must not be empty. `turn` remembers whose turn it is.
    ParticleSystemsPack& Choose(const std::vector<Ref<ParticleSystemsPack>>& packs, int& turn);

private:
    ParticleSystemsPack& PackAt(int index);

    // For scripts.
    void EmitionTest() { EmitVFX(); }
    void PlayTest() { isPlaying ? StopVFX() : PlayVFX(); }

    RandomStream chance{static_cast<std::uint64_t>(Id())};
    int lastPlayedIndex = 0;
    bool isPlaying = false;
};

}  // namespace Game::Effects
