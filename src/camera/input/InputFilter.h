#pragma once

#include <vector>

#include "platform/core/Vector.h"

namespace Game::Character {

/// A weighted moving average, in which each sample counts `coef` times as much as the next newer one. The oldest
/// sample is history only: of ten, nine are averaged.
template <class Value>
class SampleFilter {
public:
    /// Needs at least two samples.
    SampleFilter(int samplesNum, float coef) : samples(samplesNum), weightCoef(coef) {}

    void AddSample(Value sample) {
        for (size_t i = samples.size() - 1; i > 0; --i) samples[i] = samples[i - 1];
        samples[0] = sample;

        Value sum{};
        float weight = 1, weights = 0;
        for (size_t i = 0; i + 1 < samples.size(); ++i, weight *= weightCoef) {
            sum += samples[i] * weight;
            weights += weight;
        }
        value = sum / weights;
    }

    /// Fills the history. The value follows with the next sample.
    void Reset(Value resetVal) { samples.assign(samples.size(), resetVal); }

    Value GetValue() const { return value; }
    /// Newest first.
    const std::vector<Value>& GetSamples() const { return samples; }

private:
    Value value{};
    std::vector<Value> samples;
    float weightCoef;
};

using InputFilter = SampleFilter<Platform::Vec2>;
using PositionFilter = SampleFilter<Platform::Vec3>;

}  // namespace Game::Character
