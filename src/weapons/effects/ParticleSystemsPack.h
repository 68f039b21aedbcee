#pragma once

#include "foundation/Game.h"

namespace Platform {
class ParticleSystem;
}

namespace Game::Effects {

/// For an amount, a lifetime or the index of a pack: the effect's own choice.
inline constexpr int AsAuthored = -1;

/// Particle systems that always act together.
class ParticleSystemsPack : public Component {
public:
    std::vector<Ref<ParticleSystem>> ParticleSystems;

    static void Describe(Fields<ParticleSystemsPack>& fields);

    bool IsPlaying() const { return isPlaying; }

    /// At once, from each system. Its own amount is a second's worth of its rate, or else its first burst. A lifetime
    /// that is given stays for later particles too.
    virtual void Emit(int amount, float lifeTime);
    /// Restarts nothing while it is playing.
    virtual void Play();
    /// Live particles go on.
    virtual void Stop();
    virtual void Clear();

private:
    void OnEnabled() override;

    bool isPlaying = false;
};

}  // namespace Game::Effects
