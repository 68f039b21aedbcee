/*
 * Measures the samples of every generated sound and voice for loudness, peaks, shrillness, clean
 * ends and seamless loops. Loudness is the common yardstick: the tests compare it with fixed
 * limits, with a filtered copy of the same sound and between voices.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>

#include "art/sounds/Sounds.h"
#include "art/voices/Voices.h"

namespace Art {
namespace {

// The root mean square of the samples: a steady 0.5 gives 0.5. An empty sound gives NaN, which
// fails the comparisons made with it.
float Loudness(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

/// The voices are spoken by a synthesiser and then softened, which must hold them to the same standard.
std::vector<NamedSound> Everything() {
    std::vector<NamedSound> all = AllSounds();
    std::ranges::move(AllVoices(), std::back_inserter(all));
    return all;
}

TEST(Sounds, AreAudibleButNeitherClippedNorShrill) {
    for (const auto& [name, wave, loop] : Everything()) {
        EXPECT_TRUE(std::ranges::all_of(wave.Samples, [](float sample) { return std::abs(sample) < 0.9f; })) << name;
        EXPECT_GT(Loudness(wave.Samples), 0.02f) << name;
        // What lies above 6000 Hz may have at most a quarter of the whole loudness, which is a
        // sixteenth of its power.
        EXPECT_LT(Loudness(wave.Filtered(Sound::Pass::High, Steady(6000)).Samples), 0.25f * Loudness(wave.Samples))
            << name;
    }
}

TEST(Sounds, StartEndAndRepeatWithoutAClick) {
    for (const auto& [name, wave, loop] : Everything()) {
        const std::span<const float> samples = wave.Samples;
        if (!loop) {
            EXPECT_NEAR(samples.front(), 0, 0.001f) << name;
            EXPECT_NEAR(samples.back(), 0, 0.001f) << name;
            continue;
        }
        // A quarter of a second, which a loop must at least last for the slices below to be valid.
        const int near = wave.Rate / 4;
        std::vector<float> steps;
        for (int i = 1; i < near; ++i) steps.push_back(samples[i] - samples[i - 1]);
        // The jump from the last sample back to the first is judged by the sound's usual step
        // between samples. With steps of 0.01, a jump of 0.03 already fails.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 3 * Loudness(steps)) << name;
        EXPECT_NEAR(Loudness(samples.first(near)) / Loudness(samples.last(near)), 1, 0.35f) << name;
    }
}

// A phrase is a moment in passing, not a speech, and no one's is lost beside another's.
TEST(Voices, SayEachKindOfPhraseBrieflyAndAlikeLoudInEveryVoice) {
    std::map<std::string, int> kinds;
    float quietest = Infinity, loudest = 0;
    for (const auto& [name, wave, loop] : AllVoices()) {
        for (const char* kind : {"Greeting", "Alarm", "RunOut", "Attack"})
            if (name.find(kind) != std::string::npos) ++kinds[kind];
        EXPECT_LT(wave.Samples.size(), 2.5f * wave.Rate) << name;
        quietest = std::min(quietest, Loudness(wave.Samples));
        loudest = std::max(loudest, Loudness(wave.Samples));
    }
    EXPECT_LT(loudest / quietest, 1.5f);
    // A kind that no voice says has no entry at all, so the comparison of counts below would miss
    // it.
    ASSERT_EQ(kinds.size(), 4u);
    for (const auto& [kind, count] : kinds) EXPECT_EQ(count, kinds.begin()->second) << kind;
}

}  // namespace
}  // namespace Art
