/*
 * Synthesises the weapon sounds from noise and gliding tones. Whoosh, Sweep and Clack return raw
 * layers, which their callers mix and then finish with AsEffect, while Shot, Reload and Blow have
 * already done so. WeaponSounds pairs each result with its name and hands the list to AllSounds.
 */
#include "art/sounds/Sounds.h"

namespace Art {
namespace {

using enum Sound::Pass;

/// A crack, a thump in the chest, and a tail off the walls. A bigger gun is lower and rings for longer.
Sound Shot(float hertz, float decay, int seed) {
    // Must outlast the slowest layer, the tail, which fades at twice `decay`: a pistol's 0.04
    // gives 0.36 s, or 4.5 of the tail's own decays.
    const float length = 9 * decay;
    // Crack and tail are cut from this one stretch of noise, so a single seed settles both.
    const Sound noise = Sound::Noise(length, seed);
    const Sound crack = noise.Filtered(Band, Glide(2.5f * hertz, hertz, 0.02f)).Shaped(Swell(0.001f, decay / 3));
    const Sound thump = Sound::Tone(length, Glide(hertz / 4, 48, 0.025f)).Shaped(Swell(0.002f, decay));
    const Sound tail = noise.Filtered(Low, Glide(1.5f * hertz, 250, 2 * decay)).Shaped(Swell(0.01f, 2 * decay));
    return (crack.Levelled(1) + thump.Levelled(0.7f) + tail.Levelled(0.5f)).Filtered(Low, Steady(5000)).AsEffect(0.75f);
}

// The band's glide ends at `attack + decay`, one decay past the peak, and the remaining five
// decays are left for the fade.
Sound Whoosh(float from, float to, float attack, float decay, int seed) {
    return Sound::Noise(attack + 6 * decay, seed)
        .Filtered(Band, Glide(from, to, attack + decay), 1.6f)
        .Filtered(Low, Steady(4000))
        .Shaped(Swell(attack, decay));
}

// Two tones glide together, the second 1.51 times as high and quieter: 2000 to 260 Hz runs beside
// 3020 to about 393.
Sound Sweep(float from, float to, float attack, float decay) {
    const auto voice = [&](float pitch) {
        return Sound::Tone(attack + 5 * decay, Glide(from * pitch, to * pitch, attack + decay));
    };
    return (voice(1) + voice(1.51f).Levelled(0.4f)).Shaped(Swell(attack, decay));
}

/// Metal meeting metal.
Sound Clack(float hertz, float decay = 0.014f) {
    // The pitch doubles as the seed, so clacks of different pitch in one mix do not repeat the
    // same noise.
    const Sound noise = Sound::Noise(7 * decay, RoundToInt(hertz));
    return (noise.Filtered(Band, Steady(hertz), 6) + noise.Filtered(Band, Steady(1.7f * hertz), 9))
        .Filtered(Low, Steady(4000))
        .Shaped(Swell(0.001f, decay))
        .Levelled(1);
}

/// Out with the old, in with the new, and the bolt back and forth.
Sound Reload(float hertz) {
    // `hertz` moves only the pitches. The timing is fixed, and the last clack ends at 0.97 + 7 *
    // 0.02 = 1.11 s for either reload.
    return (Clack(hertz) + Whoosh(hertz, hertz / 2, 0.05f, 0.04f, 1).Levelled(0.3f).Delayed(0.05f) +
            Clack(0.6f * hertz, 0.025f).Delayed(0.6f) + Clack(1.2f * hertz).Delayed(0.85f) +
            Clack(0.9f * hertz, 0.02f).Delayed(0.97f))
        .AsEffect(0.55f);
}

/// A dull blow, with the sound of what struck it on top.
Sound Blow(const Sound& strike) {
    return (Sweep(170, 55, 0.002f, 0.045f).Levelled(1) + strike.Levelled(0.8f)).AsEffect(0.7f);
}

}  // namespace

// MakeSounds turns each name into a file name, so renaming an entry renames its file. MinigunSpin
// alone sets Loop, and makes 1.3 s of noise for a 1 s loop, leaving 0.3 s over.
std::vector<NamedSound> WeaponSounds() {
    return {
        {"PistolShot", Shot(1100, 0.04f, 1)},
        {"RevolverShot", Shot(800, 0.075f, 2)},
        {"ShotgunShot", Shot(560, 0.09f, 3) + (Clack(900) + Clack(1200).Delayed(0.13f)).AsEffect(0.25f).Delayed(0.4f)},
        {"SemiRiffleShot", Shot(1250, 0.08f, 4)},
        {"AssaultRifleShot", Shot(900, 0.036f, 5)},
        {"MinigunShot", Shot(700, 0.024f, 6)},
        {"LauncherShot", Blow(Sweep(420, 150, 0.003f, 0.06f) + Whoosh(900, 300, 0.005f, 0.06f, 7))},
        {"RocketLauncherShot",
         (Shot(420, 0.07f, 8) + Whoosh(500, 1700, 0.08f, 0.22f, 8).Levelled(0.7f)).AsEffect(0.75f)},
        {"LasergunShot", Sweep(2000, 260, 0.003f, 0.05f).AsEffect(0.45f)},
        {"FireEyesShot", (Whoosh(1100, 450, 0.03f, 0.08f, 9).Levelled(1) + Sweep(130, 110, 0.03f, 0.08f).Levelled(0.4f))
                             .AsEffect(0.45f)},
        {"MinigunSpin", Sound::Noise(1.3f, 10).Filtered(Band, Steady(520), 14).AsLoop(1, 0.4f), true},
        {"GunReload", Reload(1400)},
        {"HeavyReload", Reload(750)},
        {"EnergyReload", (Clack(1100) + Sweep(180, 1100, 0.6f, 0.1f).Levelled(0.5f)).AsEffect(0.45f)},
        {"GunEmpty", Clack(1700, 0.01f).AsEffect(0.4f)},
        {"BulletHit", (Clack(700, 0.02f) + Sweep(240, 90, 0.002f, 0.02f).Levelled(0.6f)).AsEffect(0.4f)},
        {"HandSwing", Whoosh(1300, 450, 0.11f, 0.04f, 11).AsEffect(0.35f)},
        {"KnifeSwing", Whoosh(2800, 1100, 0.1f, 0.035f, 12).AsEffect(0.35f)},
        {"DoubleHandSwing", Whoosh(900, 280, 0.24f, 0.06f, 13).AsEffect(0.45f)},
        {"BattleAxeSwing", Whoosh(700, 180, 0.32f, 0.08f, 14).AsEffect(0.5f)},
        {"HandHit", Blow(Whoosh(1200, 500, 0.002f, 0.025f, 15))},
        {"KnifeHit", Blow(Whoosh(2600, 1200, 0.004f, 0.04f, 16))},
        {"DoubleHandHit", Blow(Clack(620, 0.035f))},
        {"BattleAxeHit", Blow(Clack(1300, 0.07f))},
    };
}

}  // namespace Art
