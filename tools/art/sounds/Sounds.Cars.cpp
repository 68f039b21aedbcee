#include "art/sounds/Sounds.h"
#include "platform/core/Random.h"

// Cars: the engine, its gears and brakes, the horn, the doors, crashes and the police siren. Nothing in them is high,
// so they are kept at half the rate.
namespace Art {
namespace {

using enum Sound::Pass;

/// A steady sine, from `phase` turns, whose phase is taken afresh at every sample, so that it comes round exactly on
/// time however long it runs: a loop made of such tones has no seam.
Sound Exact(float seconds, float hertz, float phase) {
    Sound tone = Sound::Noise(seconds, 0);
    for (size_t i = 0; i < tone.Samples.size(); ++i)
        tone.Samples[i] =
            static_cast<float>(std::sin(2 * std::numbers::pi * (hertz * static_cast<double>(i) / tone.Rate + phase)));
    return tone;
}

/// Rises in `attack` seconds, holds until `release` before `length`, and falls to nothing by then.
Signal Held(float attack, float release, float length) {
    return [=](float time) { return SmoothStep(0, 1, time / attack) * SmoothStep(0, 1, (length - time) / release); };
}

/// A loop of one second at the firing rate of an engine at the pitch of 1; the car pitches it from its idle to the
/// top of a gear. Every part repeats within the second, so that the loop has no seam at any pitch. `roughness` is the
/// beat of unequal cylinders and the roar of the intake, which the low gears have more of.
Sound Engine(float roughness, float brightness, int seed) {
    constexpr float Period = 1, Firing = 60;  ///< s, Hz
    constexpr int Settling = 2;               ///< periods that only settle the filters
    constexpr float Length = Period * (Settling + 1);
    RandomStream chance(seed);
    Sound pulses;
    for (int harmonic = 1; harmonic <= 20; ++harmonic) {
        const Sound tone = Exact(Length, Firing * harmonic, chance.Value()).Levelled(std::pow(harmonic, -0.8f));
        pulses = pulses.Samples.empty() ? tone : pulses + tone;
    }
    // Half orders: one cylinder fires a little harder than the next.
    for (const float order : {0.5f, 1.5f, 2.5f})
        pulses = pulses + Exact(Length, Firing * order, chance.Value()).Levelled(0.45f * roughness / order);
    const auto firing = [](float time) { return std::pow(0.5f + 0.5f * std::cos(2 * Pi * Firing * time), 4.f); };
    const Sound roar = Sound::Noise(Period, seed).Repeated(Settling + 1).Filtered(Low, Steady(700)).Shaped(firing);
    const Sound body = pulses.Filtered(Low, Steady(brightness)).Filtered(Band, Steady(380), 1.6f);
    return (pulses.Filtered(Low, Steady(brightness)).Levelled(1) + body.Levelled(0.6f) + roar.Levelled(roughness))
        .AtHalfRate()
        .AsCycle(Period, 0.3f);
}

/// The clunk of the box, a click, and a short sigh of the throttle closing.
Sound GearShift() {
    const Sound clunk = Sound::Tone(0.35f, Glide(170, 70, 0.03f)).Shaped(Swell(0.002f, 0.03f));
    const Sound click = Sound::Noise(0.35f, 11).Filtered(Band, Steady(2100), 5).Shaped(Swell(0.001f, 0.008f));
    const Sound sigh = Sound::Noise(0.35f, 12).Filtered(Band, Glide(1600, 600, 0.1f), 1.4f).Shaped(Swell(0.02f, 0.06f));
    return (clunk.Levelled(0.9f) + click.Levelled(0.5f) + sigh.Levelled(0.3f).Delayed(0.04f))
        .AtHalfRate()
        .AsEffect(0.4f);
}

/// Tyres that slide: a squeal that wavers, over the hiss of the rubber. It loops while the brakes are on.
Sound TyreSqueal() {
    constexpr float Period = 2;  ///< s
    constexpr float Length = 3 * Period;
    // Whole cycles of each wobble within the period keep the squeal's own cycles whole too.
    const auto squeal = [](float scale) {
        return [=](float time) {
            return scale *
                   (1450 + 110 * std::sin(2 * Pi * 3 * time / Period) + 50 * std::sin(2 * Pi * 7 * time / Period));
        };
    };
    const Sound tone = Sound::Tone(Length, squeal(1)) + Sound::Tone(Length, squeal(2)).Levelled(0.3f);
    const Sound hiss = Sound::Noise(Period, 21).Repeated(3).Filtered(Band, Steady(1100), 1.2f);
    return (tone.Shaped(Wander(0.55f, 1, Period, 21)).Levelled(0.8f) + hiss.Levelled(0.45f))
        .Filtered(Low, Steady(4500))
        .AtHalfRate()
        .AsCycle(Period, 0.28f);
}

/// Two reedy notes at once.
Sound Horn() {
    constexpr float Length = 0.6f;  ///< s
    Sound horn;
    for (const float note : {410.f, 515.f}) {
        for (int harmonic = 1; harmonic <= 8; ++harmonic) {
            const Sound tone = Sound::Tone(Length, Steady(note * harmonic)).Levelled(1.f / harmonic);
            horn = horn.Samples.empty() ? tone : horn + tone;
        }
    }
    return (horn.Filtered(Band, Steady(900), 1.1f) + horn.Filtered(Low, Steady(3500)).Levelled(0.3f))
        .Shaped(Held(0.012f, 0.06f, Length))
        .AtHalfRate()
        .AsEffect(0.45f);
}

/// A latch that clicks twice, and the hinge as the door swings.
Sound DoorOpen() {
    const auto click = [](float hertz, int seed) {
        return Sound::Noise(0.5f, seed).Filtered(Band, Steady(hertz), 6).Shaped(Swell(0.001f, 0.01f));
    };
    const Sound hinge = Sound::Noise(0.5f, 33).Filtered(Band, Glide(550, 800, 0.2f), 7).Shaped(Swell(0.06f, 0.08f));
    return (click(1800, 31).Levelled(0.8f) + click(1300, 32).Levelled(0.6f).Delayed(0.06f) +
            hinge.Levelled(0.25f).Delayed(0.08f))
        .Filtered(Low, Steady(4500))
        .AtHalfRate()
        .AsEffect(0.4f);
}

/// A solid thump of the door in its frame, the panel's short ring, and the latch.
Sound DoorClose() {
    const Sound thump = Sound::Tone(0.5f, Glide(115, 60, 0.03f)).Shaped(Swell(0.002f, 0.05f));
    const Sound slam = Sound::Noise(0.5f, 41).Filtered(Low, Steady(450)).Shaped(Swell(0.002f, 0.04f));
    Sound panel = Sound::Noise(0.5f, 42).Filtered(Band, Steady(2000), 6).Shaped(Swell(0.001f, 0.008f)).Levelled(0.4f);
    for (const float hertz : {180.f, 287.f, 391.f})
        panel = panel + Sound::Tone(0.5f, Steady(hertz)).Shaped(Swell(0.002f, 0.05f)).Levelled(0.25f * 180 / hertz);
    return (thump.Levelled(0.9f) + slam.Levelled(0.6f) + panel)
        .Filtered(Low, Steady(4500))
        .AtHalfRate()
        .AsEffect(0.55f);
}

/// Metal that gives: a thump, a crunch that goes on as it folds, the ring of the panels and, as it grows, glass and
/// bits falling. `strength` is 0 for a knock and 1 for a head-on smash.
Sound Crash(float strength, int seed) {
    RandomStream chance(seed);
    const float length = Lerp(0.6f, 1.8f, strength), fold = Lerp(0.05f, 0.28f, strength);
    const Sound noise = Sound::Noise(length, seed);
    const Sound thump = Sound::Tone(length, Glide(130, 40, 0.05f)).Shaped(Swell(0.002f, Lerp(0.05f, 0.14f, strength)));
    const Sound crunch = noise.Filtered(Band, Glide(2400, 700, length / 4), 0.9f)
                             .Shaped(Wander(0.35f, 1, length / 5, seed))
                             .Shaped(Swell(0.003f, fold));
    Sound crash = thump.Levelled(0.9f) + crunch.Levelled(0.8f);
    const float ring = Lerp(0.07f, 0.25f, strength), metal = Lerp(240, 150, strength);
    for (const float overtone : {1.f, 1.59f, 2.14f, 2.92f, 4.06f, 5.4f}) {
        const Sound tone =
            Sound::Tone(length, Steady(metal * overtone)).Shaped(Swell(0.002f, ring / std::sqrt(overtone)));
        crash = crash + tone.Levelled(0.35f / overtone);
    }
    const int pieces = RoundToInt(Lerp(4, 40, strength));
    for (int piece = 0; piece < pieces; ++piece) {
        const float when = chance.Range(0.05f, 0.75f);
        const bool isGlass = strength > 0.5f && piece % 2 == 0;
        const float hertz = isGlass ? chance.Range(2600.f, 4200.f) : chance.Range(600.f, 2000.f);
        const Sound bit = Sound::Noise(0.08f, seed + piece).Filtered(Band, Steady(hertz), isGlass ? 9.f : 4.f);
        crash = crash + bit.Shaped(Swell(0.001f, isGlass ? 0.02f : 0.012f))
                            .Levelled((isGlass ? 0.12f : 0.16f) * (1 - when))
                            .Delayed(when * length);
    }
    return crash.Filtered(Low, Steady(5000)).AtHalfRate().AsEffect(Lerp(0.6f, 0.86f, strength));
}

/// A car that strikes someone: a dull blow to a body, and a knock of plastic.
Sound HitPerson() {
    const Sound thud = Sound::Tone(0.5f, Glide(95, 50, 0.03f)).Shaped(Swell(0.002f, 0.05f));
    const Sound flesh = Sound::Noise(0.5f, 51).Filtered(Low, Steady(600)).Shaped(Swell(0.002f, 0.035f));
    const Sound knock = Sound::Noise(0.5f, 52).Filtered(Band, Steady(900), 3).Shaped(Swell(0.001f, 0.02f));
    return (thud.Levelled(0.9f) + flesh.Levelled(0.7f) + knock.Levelled(0.45f)).AtHalfRate().AsEffect(0.6f);
}

/// A wail that climbs and falls in three seconds, through a horn loudspeaker.
Sound Siren() {
    constexpr float Period = 3;  ///< s; the mean pitch makes whole cycles in it, and so does each overtone
    const auto wail = [](float overtone) {
        return [=](float time) { return overtone * (1050 - 420 * std::cos(2 * Pi * time / Period)); };
    };
    const Sound tone = Sound::Tone(3 * Period, wail(1)) + Sound::Tone(3 * Period, wail(2)).Levelled(0.35f) +
                       Sound::Tone(3 * Period, wail(3)).Levelled(0.15f);
    return (tone.Filtered(Band, Steady(1400), 0.8f) + tone.Filtered(Low, Steady(4500)).Levelled(0.4f))
        .AtHalfRate()
        .AsCycle(Period, 0.3f);
}

}  // namespace

std::vector<NamedSound> CarSounds() {
    return {
        {"EngineLow", Engine(0.55f, 1500, 1), true},
        {"EngineMiddle", Engine(0.35f, 1900, 2), true},
        {"EngineHigh", Engine(0.2f, 2400, 3), true},
        {"GearShift", GearShift()},
        {"TyreSqueal", TyreSqueal(), true},
        {"Horn", Horn()},
        {"CarDoorOpen", DoorOpen()},
        {"CarDoorClose", DoorClose()},
        {"CarCrashLight", Crash(0, 1)},
        {"CarCrashMedium", Crash(0.5f, 2)},
        {"CarCrashStrong", Crash(1, 3)},
        {"CarHitPerson", HitPerson()},
        {"PoliceSiren", Siren(), true},
    };
}

}  // namespace Art
