/*
 * Evaluates a curve in three steps: a time outside the keys is wrapped into their range, the two
 * keys around it are found, and a cubic is drawn between them. Slopes that a key leaves open are
 * derived from its neighbours.
 */
#include "platform/core/Curve.h"

#include <span>

#include "platform/core/Scalar.h"

namespace Platform {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.Time > a.Time ? (b.Value - a.Value) / (b.Time - a.Time) : 0;
}

/// The harmonic mean of the slopes on both sides keeps a cubic within its keys.
float NaturalSlope(std::span<const Curve::Key> keys, size_t index) {
    // Needs at least two keys; Evaluate has returned before this for a curve of one.
    if (index == 0) return SlopeBetween(keys[0], keys[1]);
    const float in = SlopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return in;
    const float out = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 1.5. At a peak, a valley or a flat side the result is 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

float Wrap(float time, float length, Curve::End end) {
    if (end == Curve::End::Loop) return Repeat(time, length);
    return end == Curve::End::PingPong ? PingPong(time, length) : time;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const float first = Keys.front().Time, last = Keys.back().Time;
    if (time < first || time > last) time = first + Wrap(time - first, last - first, time < first ? Before : After);
    // Written as a negation so that a time that is not a number also ends here.
    if (!(time > first)) return Keys.front().Value;
    if (time >= last) return Keys.back().Value;

    // The first key later than the time, so span is above zero even where keys share a time.
    const size_t next = std::ranges::upper_bound(Keys, time, {}, &Key::Time) - Keys.begin();
    const Key &from = Keys[next - 1], &to = Keys[next];
    const float span = to.Time - from.Time, t = (time - from.Time) / span;
    // Slopes are per unit of time, but t runs from 0 to 1 across the span, hence the factor.
    const float out = from.OutSlope.value_or(NaturalSlope(Keys, next - 1)) * span;
    const float in = to.InSlope.value_or(NaturalSlope(Keys, next)) * span;
    return SmoothStep(from.Value, to.Value, t) + t * (1 - t) * (out * (1 - t) - in * t);
}

}  // namespace Platform
