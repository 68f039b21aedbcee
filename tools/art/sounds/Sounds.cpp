#include "art/sounds/Sounds.h"

#include "platform/core/Random.h"

namespace Art {
namespace {

using enum Sound::Pass;

/// A shoe on paving: the heel's thud and tap, then the sole coming down with a little grit.
Sound Footstep(int seed) {
    RandomStream chance(seed);
    const float pitch = chance.Range(0.85f, 1.15f), roll = chance.Range(0.035f, 0.055f);
    const Sound noise = Sound::Noise(0.2f, seed);
    const Sound thud = Sound::Tone(0.2f, Glide(170 * pitch, 75, 0.02f)).Shaped(Swell(0.003f, 0.022f));
    const Sound tap = noise.Filtered(Band, Steady(620 * pitch), 1.4f).Shaped(Swell(0.002f, 0.014f));
    const Sound sole = noise.Filtered(Band, Glide(1700 * pitch, 900, 0.05f), 0.9f).Shaped(Swell(0.008f, 0.024f));
    return (thud.Levelled(0.6f) + tap.Levelled(0.8f) + sole.Levelled(0.3f).Delayed(roll))
        .Filtered(Low, Steady(4200))
        .AsEffect(0.45f);
}

/// A bubble rings higher as it nears the surface.
Sound Bubble(float hertz) {
    const float decay = 14 / hertz;
    return Sound::Tone(6 * decay, Glide(hertz, 1.7f * hertz, 3 * decay)).Shaped(Swell(0.002f, decay));
}

/// From a swimmer's stroke at size 0 to a body falling in at 1.
Sound Splash(float size, int seed) {
    RandomStream chance(seed);
    const float length = Lerp(0.6f, 1.4f, size);
    const Sound noise = Sound::Noise(length, seed);
    const Sound plunge = noise.Filtered(Low, Glide(700, 160, 0.1f), 1.5f).Shaped(Swell(0.012f, length / 11));
    const Sound spray = noise.Filtered(Band, Glide(1300, 2900, length / 4), 0.8f)
                            .Shaped(Wander(0.45f, 1, length / 4, seed))
                            .Shaped(Swell(0.035f, length / 5.5f));
    Sound splash = plunge.Levelled(Lerp(0.35f, 1, size)) + spray.Levelled(0.6f);
    for (int drop = 0; drop < Lerp(16, 60, size); ++drop) {
        const float when = chance.Range(0.04f, 0.72f), hertz = Lerp(300, 900, when) * chance.Range(1.f, 2.6f);
        splash = splash + Bubble(hertz).Levelled(chance.Range(0.05f, 0.24f) * (1 - when)).Delayed(when * length);
    }
    return splash.Filtered(Low, Steady(5200)).AsEffect(Lerp(0.4f, 0.7f, size));
}

/// A low rush, with gusts that whistle faintly.
Sound Wind() {
    constexpr float Period = 8, Overlap = 1;  ///< s
    const auto layer = [](int seed, Sound::Pass pass, float low, float high, float resonance, float peak) {
        return Sound::Noise(Period + Overlap, seed)
            .Filtered(pass, Wander(low, high, Period, seed), resonance)
            .Shaped(Wander(0.4f, 1, Period, seed))
            .Levelled(peak);
    };
    return (layer(1, Low, 140, 320, 0.8f, 1) + layer(2, Band, 320, 950, 1.3f, 0.7f) +
            layer(3, Band, 650, 1250, 9, 0.2f))
        .Filtered(Low, Steady(2800))
        .AsLoop(Period, 0.55f);
}

/// One breath in and a heavier one out, through the mouth.
Sound Panting() {
    constexpr float Period = 0.72f;  ///< s
    const auto breath = [](int seed, float hertz, float attack, float peak) {
        const Sound air = Sound::Noise(0.42f, seed);
        return (air.Filtered(Band, Glide(hertz, 0.8f * hertz, 0.3f), 3) + air.Filtered(Band, Steady(2 * hertz), 5))
            .Shaped(Swell(attack, 0.07f))
            .AsEffect(peak);
    };
    return breath(1, 1150, 0.16f, 0.12f) + breath(2, 720, 0.05f, 0.26f).Delayed(Period - 0.42f);
}

/// The crack of the throw, the line singing as it runs out, and a twang as it comes taut.
Sound RopeShot(float pitch, int seed) {
    const Sound noise = Sound::Noise(0.6f, seed);
    const Sound crack = noise.Filtered(Band, Glide(2400 * pitch, 900, 0.02f), 1.2f).Shaped(Swell(0.002f, 0.018f));
    const Sound run = noise.Filtered(Band, Glide(700 * pitch, 2600 * pitch, 0.14f), 7).Shaped(Swell(0.07f, 0.08f));
    const Sound twang = (Sound::Tone(0.4f, Glide(120 * pitch, 190 * pitch, 0.05f)) +
                         Sound::Tone(0.4f, Glide(360 * pitch, 570 * pitch, 0.05f)).Levelled(0.35f))
                            .Shaped(Swell(0.004f, 0.06f));
    return (crack.Levelled(0.8f) + run.Levelled(0.7f) + twang.Levelled(0.45f).Delayed(0.24f))
        .Filtered(Low, Steady(5000))
        .AsEffect(0.55f);
}

/// With silence after it. The hero takes the pace of his steps and strokes from the length of their sounds.
Sound Lasting(float seconds, const Sound& sound) {
    return sound + Sound().Delayed(seconds);
}

// Seconds: 1.6 times the gap between two steps at a run, and between two strokes of the crawl.
constexpr float StepLength = 0.54f, StrokeLength = 1.09f;

/// A crack, a deep fall in pitch, and a rumble with rubble coming down in it. `length` is in seconds.
Sound Blast(float length, float crackShare, int seed) {
    RandomStream chance(seed);
    const Sound noise = Sound::Noise(length, seed);
    const Sound crack = noise.Filtered(Low, Glide(4200, 500, 0.09f)).Shaped(Swell(0.002f, 0.11f));
    const Sound boom = Sound::Tone(length, Glide(150, 38, 0.08f)).Shaped(Swell(0.004f, length / 9));
    const Sound rumble = noise.Filtered(Low, Glide(620, 90, length / 4), 1.1f)
                             .Shaped(Wander(0.5f, 1, length / 5, seed))
                             .Shaped(Swell(0.02f, length / 5));
    Sound blast = crack.Levelled(crackShare) + boom.Levelled(0.8f) + rumble.Levelled(0.9f);
    for (int stone = 0; stone < 22; ++stone) {
        const float when = chance.Range(0.12f, 0.7f);
        const Sound tick = Sound::Noise(0.08f, seed + stone).Filtered(Band, Steady(chance.Range(700.f, 2400.f)), 4);
        blast = blast + tick.Shaped(Swell(0.001f, 0.012f)).Levelled(0.14f * (1 - when)).Delayed(when * length);
    }
    return blast.AsEffect(0.88f);
}

/// A boot's thump on something that rings for `ring` seconds, with the uneven overtones of sheet metal.
Sound Kick(float hertz, float ring, int seed) {
    const float length = 0.3f + 5 * ring;
    const Sound thump = Sound::Tone(length, Glide(190, 55, 0.03f)).Shaped(Swell(0.002f, 0.06f));
    const Sound slap = Sound::Noise(length, seed).Filtered(Band, Glide(1900, 600, 0.03f)).Shaped(Swell(0.001f, 0.028f));
    Sound kick = thump + slap.Levelled(0.8f);
    for (const float overtone : {1.f, 1.59f, 2.14f, 2.92f, 4.06f, 5.4f}) {
        const Sound tone =
            Sound::Tone(length, Steady(hertz * overtone)).Shaped(Swell(0.002f, ring / std::sqrt(overtone)));
        kick = kick + tone.Levelled(0.4f / overtone);
    }
    return kick.Filtered(Low, Steady(5000)).AsEffect(0.8f);
}

/// A soft wooden note: the voice of the whole interface.
Sound Note(float hertz, float decay) {
    return Sound::Tone(6 * decay, Steady(hertz)).Shaped(Swell(0.003f, decay)) +
           Sound::Tone(2 * decay, Steady(3 * hertz)).Shaped(Swell(0.002f, decay / 4)).Levelled(0.18f);
}

constexpr float A4 = 440, D5 = 587.3f, A5 = 880;  ///< Hz

}  // namespace

std::vector<NamedSound> AllSounds() {
    std::vector<NamedSound> all = {
        {"Footstep1", Lasting(StepLength, Footstep(1))},
        {"Footstep2", Lasting(StepLength, Footstep(2))},
        {"Footstep3", Lasting(StepLength, Footstep(3))},
        {"Footstep4", Lasting(StepLength, Footstep(4))},
        {"Splash1", Splash(0, 1)},
        {"Splash2", Splash(0.5f, 2)},
        {"Splash3", Splash(1, 3)},
        {"Stroke1", Lasting(StrokeLength, Splash(0, 4))},
        {"Stroke2", Lasting(StrokeLength, Splash(0.15f, 5))},
        {"RopeShot1", RopeShot(1, 1)},
        {"RopeShot2", RopeShot(0.88f, 2)},
        {"Panting", Panting()},
        {"Wind", Wind(), true},
        {"Explosion1", Blast(2.4f, 1, 1)},
        {"Explosion2", Blast(2, 1.2f, 2)},
        {"ShockWave", Blast(1.3f, 0.5f, 3)},
        {"KickBody", Kick(95, 0.02f, 1)},
        {"KickCar", Kick(120, 0.16f, 2)},
        {"KickProp", Kick(265, 0.11f, 3)},
        {"Click", Note(A5, 0.012f).AsEffect(0.35f)},
        {"Confirm", (Note(D5, 0.04f) + Note(A5, 0.07f).Delayed(0.075f)).AsEffect(0.4f)},
        {"Back", (Note(D5, 0.03f) + Note(A4, 0.045f).Delayed(0.065f)).AsEffect(0.35f)},
    };
    std::ranges::move(WeaponSounds(), std::back_inserter(all));
    std::ranges::move(PickupSounds(), std::back_inserter(all));
    std::ranges::move(CarSounds(), std::back_inserter(all));
    return all;
}

void MakeSounds(const std::filesystem::path& folder) {
    for (const NamedSound& sound : AllSounds()) sound.Wave.Write(folder / (sound.Name + ".wav"));
}

}  // namespace Art
