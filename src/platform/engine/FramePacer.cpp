#include "platform/engine/FramePacer.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

/// A frame this late counts as on time: the screen shows it at the same refresh, so an odd length would be a judder.
constexpr double Jitter = 0.004;
/// How much lateness is forgiven in each frame, so that a screen a little slower than 60 Hz never uses up the jitter.
constexpr double Drift = 0.0001;

}  // namespace

FramePacer::Frame FramePacer::Next(double now) {
    const double due = lastStart + FrameLength;
    const double late = now - due;
    if (late > Jitter) return {.Wait = 0, .Length = now - std::exchange(lastStart, now)};
    lastStart = due + std::clamp(late, 0.0, Drift);
    return {.Wait = std::max(-late, 0.0), .Length = FrameLength};
}

}  // namespace Platform
