/*
 * Makes sounds by calculation and writes them as WAV files. Noise and Tone fill a silence sample
 * by sample; filters, loudness curves and sums then each give a new Sound, with a Signal asked for
 * its value at each sample's time. A chain ends in AsEffect, AsLoop or AsCycle, which remove the
 * lowest frequencies and set the final peak. Sums may pass full scale on the way, as nothing is
 * clipped before Write.
 */
#include "art/sounds/Sound.h"

#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/Random.h"

namespace Art {
namespace {

constexpr float LowestHeard = 30;                      ///< Hz; anything lower only uses up headroom
constexpr float FadeIn = 0.001f, FadeOutShare = 0.2f;  ///< s, and share of the length

// Rounds to the nearest sample: .35 s at 44100 is 15435. The length must not be negative, as it
// would wrap to a huge count.
size_t SamplesIn(float seconds, int rate) {
    return RoundToInt(seconds * static_cast<float>(rate));
}

/// A copy in which each sample has become `change(sample, seconds)`, in order.
template <class Change>
Sound Changed(Sound sound, Change change) {
    // Goes strictly from first to last, since the changes that Noise, Tone and Filtered pass in
    // carry state from one sample to the next.
    for (size_t i = 0; i < sound.Samples.size(); ++i)
        sound.Samples[i] = change(sound.Samples[i], static_cast<float>(i) / static_cast<float>(sound.Rate));
    return sound;
}

Sound Silence(float seconds, int rate = Sound::StandardRate) {
    return {std::vector<float>(SamplesIn(seconds, rate)), rate};
}

}  // namespace

Signal Steady(float value) {
    return [=](float) { return value; };
}

Signal Glide(float from, float to, float seconds) {
    // The distance left shrinks by e: from 170 to 70 in .03 s, the value at .03 s is 70 + 100 *
    // .37 = 107. `seconds` must not be 0, which would give 0 / 0 at the start.
    return [=](float time) { return Lerp(to, from, std::exp(-time / seconds)); };
}

Signal Swell(float attack, float decay) {
    // Both branches give 1 at `attack`, so there is no step between them. An attack of 0 never
    // reaches the division and starts at full loudness.
    return
        [=](float time) { return time < attack ? SmoothStep(0, 1, time / attack) : std::exp((attack - time) / decay); };
}

Signal Wander(float low, float high, float period, int seed) {
    RandomStream chance(seed);
    const Vec3 phases{chance.Value(), chance.Value(), chance.Value()};
    return [=](float time) {
        // Whole numbers of cycles make the curve meet itself after each period, and shares that
        // add up to 1 keep it between `low` and `high`.
        constexpr Vec3 Cycles{1, 3, 7}, Shares{0.5f, 0.35f, 0.15f};
        return Lerp(low, high, 0.5f + 0.5f * Dot(Shares, glm::sin(2 * Pi * (Cycles * (time / period) + phases))));
    };
}

Sound Sound::Noise(float seconds, int seed) {
    RandomStream chance(seed);
    return Changed(Silence(seconds), [&](float, float) { return chance.Range(-1.f, 1.f); });
}

Sound Sound::Tone(float seconds, const Signal& hertz) {
    float phase = 0;
    return Changed(Silence(seconds), [&](float, float time) {
        // Adds up the phase instead of multiplying pitch by time, so that a gliding pitch bends
        // without a jump. Wrapping at one turn keeps the float precise in long sounds.
        phase = Repeat(phase + hertz(time) / StandardRate, 1);
        return std::sin(2 * Pi * phase);
    });
}

// A state-variable filter with trapezoid integrators, which stays stable while its frequency moves.
Sound Sound::Filtered(Pass pass, const Signal& hertz, float resonance) const {
    // The filter starts from rest, so its first output is still settling; AsCycle depends on that
    // part being cut away.
    float bandState = 0, lowState = 0;
    return Changed(*this, [&](float sample, float time) {
        // The frequency must stay below half the rate, where the tangent runs off to infinity; a
        // quarter of the rate gives a gain of 1. `resonance` must not be 0.
        const float gain = std::tan(Pi * hertz(time) / Rate), damping = 1 / resonance;
        const float high = (sample - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState, low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return pass == Pass::Low ? low : pass == Pass::Band ? band : high;
    });
}

Sound Sound::Shaped(const Signal& loudness) const {
    return Changed(*this, [&](float sample, float time) { return sample * loudness(time); });
}

Sound Sound::AtHalfRate() const {
    // Whatever lies above half the new rate would fold back as false tones, so it is weakened
    // first: from 44100 the filters cut at 8820 Hz, below the new limit of 11025. Two passes make
    // the cut steeper.
    const Sound smooth = Filtered(Pass::Low, Steady(0.2f * Rate)).Filtered(Pass::Low, Steady(0.2f * Rate));
    Sound half{{}, Rate / 2};
    for (size_t i = 0; i < smooth.Samples.size(); i += 2) half.Samples.push_back(smooth.Samples[i]);
    return half;
}

Sound Sound::Levelled(float peak) const {
    const auto [lowest, highest] = std::ranges::minmax(Samples);
    // The larger swing counts, up or down: -.8 and .5 give .8. Silence is returned as it is, to
    // avoid dividing by 0, but there must be at least one sample.
    const float now = std::max(-lowest, highest);
    return now > 0 ? Shaped(Steady(peak / now)) : *this;
}

Sound Sound::Delayed(float seconds) const {
    Sound late = Silence(seconds, Rate);
    late.Samples.insert(late.Samples.end(), Samples.begin(), Samples.end());
    return late;
}

Sound Sound::AsEffect(float peak) const {
    const float length = static_cast<float>(Samples.size()) / Rate;
    const auto fade = [&](float time) {
        // A sound of 1 s rises within the first millisecond and falls from .8 s on.
        return Clamp01(time / FadeIn) * SmoothStep(0, 1, (length - time) / (length * FadeOutShare));
    };
    // Levelling comes last, because the filter and the fade both alter the peak.
    return Filtered(Pass::High, Steady(LowestHeard)).Shaped(fade).Levelled(peak);
}

Sound Sound::AsLoop(float period, float peak) const {
    Sound loop = Filtered(Pass::High, Steady(LowestHeard));
    const size_t length = std::min(SamplesIn(period, Rate), Samples.size()), overlap = Samples.size() - length;
    for (size_t i = 0; i < overlap; ++i) {
        // Sine and cosine keep the summed power of unrelated noises even. At i = 0 only the sample
        // after the loop's last one is heard, so the seam runs on smoothly. A sound no longer than
        // the period has no overlap and gets no fade.
        const float angle = Pi / 2 * i / overlap;
        loop.Samples[i] = loop.Samples[i] * std::sin(angle) + loop.Samples[length + i] * std::cos(angle);
    }
    loop.Samples.resize(length);
    return loop.Levelled(peak);
}

Sound Sound::AsCycle(float period, float peak) const {
    Sound cycle = Filtered(Pass::High, Steady(LowestHeard));
    const size_t length = std::min(SamplesIn(period, Rate), cycle.Samples.size());
    // Keeps the end, not the start: of three periods, the first two only settle the filter. A fade
    // here would break the join.
    cycle.Samples.erase(cycle.Samples.begin(), cycle.Samples.end() - static_cast<std::ptrdiff_t>(length));
    return cycle.Levelled(peak);
}

Sound Sound::Repeated(int times) const {
    Sound repeated{{}, Rate};
    for (int i = 0; i < times; ++i) repeated.Samples.insert(repeated.Samples.end(), Samples.begin(), Samples.end());
    return repeated;
}

Sound operator+(Sound a, const Sound& b) {
    if (a.Rate != b.Rate) throw std::invalid_argument("sounds at different rates cannot be added");
    // The shorter sound counts as silent after its end.
    a.Samples.resize(std::max(a.Samples.size(), b.Samples.size()));
    for (size_t i = 0; i < b.Samples.size(); ++i) a.Samples[i] += b.Samples[i];
    return a;
}

void Sound::Write(const std::filesystem::path& file) const {
    const auto number = [](std::uint32_t value, int size) {
        std::string bytes;
        // Lowest byte first, as WAV wants: 44100 becomes 44 AC 00 00 in hexadecimal. Negative
        // samples come out in two's complement.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
        return bytes;
    };
    const auto chunk = [&](const char* name, const std::string& body) { return name + number(body.size(), 4) + body; };

    constexpr int Uncompressed = 1, Channels = 1, SampleSize = 2, FullScale = 32767;
    const std::string format = number(Uncompressed, 2) + number(Channels, 2) + number(Rate, 4) +
                               number(Rate * SampleSize, 4) + number(SampleSize, 2) + number(8 * SampleSize, 2);
    std::string data;
    // Clamped first, as a value beyond full scale would wrap round to the opposite sign.
    for (float sample : Samples) data += number(RoundToInt(Clamp(sample, -1, 1) * FullScale), SampleSize);
    WriteFile(file, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data)));
}

}  // namespace Art
