#include "art/sounds/Sounds.h"

// Short and bright, so that a pickup is heard over a fight, but soft at the edges: they come often.
namespace Art {
namespace {

using enum Sound::Pass;

/// A small bell: a fundamental with the uneven overtones of metal, each dying faster than the last.
Sound Bell(float hertz, float decay) {
    Sound bell;
    for (const auto& [overtone, level] : {std::pair{1.f, 1.f}, {2.76f, 0.32f}, {5.4f, 0.1f}}) {
        const float length = decay / std::sqrt(overtone);
        bell = bell + Sound::Tone(6 * length, Steady(hertz * overtone)).Shaped(Swell(0.002f, length)).Levelled(level);
    }
    return bell;
}

/// Metal snapping into metal.
Sound Clack(float hertz, int seed) {
    return Sound::Noise(0.12f, seed).Filtered(Band, Steady(hertz), 2.5f).Shaped(Swell(0.001f, 0.018f)) +
           Sound::Tone(0.12f, Glide(2 * hertz / 5, hertz / 5, 0.02f)).Shaped(Swell(0.002f, 0.025f)).Levelled(0.6f);
}

constexpr float E5 = 659.3f, G5 = 784, B5 = 987.8f, C6 = 1046.5f, E6 = 1318.5f;  ///< Hz

}  // namespace

std::vector<NamedSound> PickupSounds() {
    const Sound coins = Bell(E6, 0.09f) + Bell(C6 * 1.5f, 0.12f).Delayed(0.06f).Levelled(0.7f);
    const Sound sparkle = Bell(E5, 0.1f) + Bell(G5, 0.1f).Delayed(0.07f) + Bell(B5, 0.12f).Delayed(0.14f) +
                          Bell(E6, 0.22f).Delayed(0.21f);
    return {
        {"PickupMoney", coins.Filtered(Low, Steady(6500)).AsEffect(0.5f)},
        {"PickupAmmo", (Clack(1500, 1) + Clack(1100, 2).Delayed(0.08f)).Filtered(Low, Steady(5500)).AsEffect(0.55f)},
        {"PickupHealth", (Bell(E5, 0.12f) + Bell(B5, 0.2f).Delayed(0.09f)).Filtered(Low, Steady(5000)).AsEffect(0.45f)},
        {"PickupWeapon", (Clack(900, 3) + Bell(G5, 0.16f).Delayed(0.05f) + Bell(C6, 0.25f).Delayed(0.13f))
                             .Filtered(Low, Steady(5500))
                             .AsEffect(0.55f)},
        {"PickupCollectible", sparkle.Filtered(Low, Steady(6000)).AsEffect(0.5f)},
    };
}

}  // namespace Art
