#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Scalar.h"

namespace Art {

using namespace Platform;

/// A number that changes as the seconds pass: a pitch, a loudness, a filter's frequency.
using Signal = std::function<float(float seconds)>;

Signal Steady(float value);
/// Starts at `from`, and has gone about two thirds of the way to `to` after `seconds`.
Signal Glide(float from, float to, float seconds);
/// Rises softly to 1 in `attack` seconds, then falls to about a third in each `decay`.
Signal Swell(float attack, float decay);
/// Wanders between the two values, and repeats itself after `period` seconds.
Signal Wander(float low, float high, float period, int seed);

/// One channel of sound. Every step gives a changed copy, so that they chain.
struct Sound {
    enum class Pass { Low, Band, High };

    static constexpr int StandardRate = 44100;  ///< samples a second of what is made here

    std::vector<float> Samples;  ///< full scale is -1..1
    /// Samples a second. The player plays any rate, so a sound recorded at a lower one keeps it and costs less.
    int Rate = StandardRate;

    static Sound Noise(float seconds, int seed);
    static Sound Tone(float seconds, const Signal& hertz);

    /// A higher resonance makes the filter ring; 0.7 does not.
    [[nodiscard]] Sound Filtered(Pass pass, const Signal& hertz, float resonance = 0.7f) const;
    [[nodiscard]] Sound Shaped(const Signal& loudness) const;
    /// At half the rate, which is all that a sound with nothing above a quarter of its rate needs.
    [[nodiscard]] Sound AtHalfRate() const;
    /// Scaled so that its highest sample is `peak`.
    [[nodiscard]] Sound Levelled(float peak) const;
    [[nodiscard]] Sound Delayed(float seconds) const;

    /// Ready to play once: it starts and ends in silence.
    [[nodiscard]] Sound AsEffect(float peak) const;
    /// Ready to repeat: what lies beyond `period` seconds is faded into its start. Meant for noises; tones would beat.
    [[nodiscard]] Sound AsLoop(float period, float peak) const;

    /// Ready to repeat, for a sound that already repeats every `period` seconds, tones and all: its last period, by
    /// which the filters have settled into the same cycle.
    [[nodiscard]] Sound AsCycle(float period, float peak) const;
    /// The same sound `times` times over, one after the other.
    [[nodiscard]] Sound Repeated(int times) const;

    /// Both at once; they must have the same rate.
    friend Sound operator+(Sound a, const Sound& b);

    /// As 16-bit WAV.
    void Write(const std::filesystem::path& file) const;
};

}  // namespace Art
