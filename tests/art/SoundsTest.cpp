#include <gtest/gtest.h>

#include <span>

#include "art/sounds/Sounds.h"

namespace Art {
namespace {

float Loudness(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

TEST(Sounds, AreAudibleButNeitherClippedNorShrill) {
    for (const auto& [name, wave, loop] : AllSounds()) {
        EXPECT_TRUE(std::ranges::all_of(wave.Samples, [](float sample) { return std::abs(sample) < 0.9f; })) << name;
        EXPECT_GT(Loudness(wave.Samples), 0.02f) << name;
        EXPECT_LT(Loudness(wave.Filtered(Sound::Pass::High, Steady(6000)).Samples), 0.25f * Loudness(wave.Samples))
            << name;
    }
}

TEST(Sounds, StartEndAndRepeatWithoutAClick) {
    for (const auto& [name, wave, loop] : AllSounds()) {
        const std::span<const float> samples = wave.Samples;
        if (!loop) {
            EXPECT_NEAR(samples.front(), 0, 0.001f) << name;
            EXPECT_NEAR(samples.back(), 0, 0.001f) << name;
            continue;
        }
        constexpr int Near = Sound::Rate / 4;
        std::vector<float> steps;
        for (int i = 1; i < Near; ++i) steps.push_back(samples[i] - samples[i - 1]);
        EXPECT_LT(std::abs(samples.front() - samples.back()), 3 * Loudness(steps)) << name;
        EXPECT_NEAR(Loudness(samples.first(Near)) / Loudness(samples.last(Near)), 1, 0.35f) << name;
    }
}

}  // namespace
}  // namespace Art
