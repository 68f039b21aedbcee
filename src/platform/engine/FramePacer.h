#pragma once

namespace Platform {

/// Decides when each frame starts, and how long it counts as. Times are seconds on a steady clock.
class FramePacer {
public:
    static constexpr double FrameLength = 1.0 / 60;

    explicit FramePacer(double now) : lastStart(now) {}

    struct Frame {
        double Wait;    ///< before it starts
        double Length;  ///< since the last one
    };

    /// Asked when the last frame is over.
    Frame Next(double now);

private:
    double lastStart;
};

}  // namespace Platform
