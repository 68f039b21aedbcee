#pragma once

#include "platform/core/Scalar.h"
#include "platform/scene/Time.h"

namespace Platform {

enum class Clock { Game, Real };

/// A number on its way to a target. It is worked out from the clock when read, so it costs nothing per frame.
class Tween {
public:
    explicit Tween(float value) : from(value), to(value) {}

    /// Exactly the target once the time is up.
    float Value() const {
        const double elapsed = Now() - start;
        return elapsed >= duration ? to : Lerp(from, to, static_cast<float>(elapsed / duration));
    }

    void Go(float target, float seconds, Clock onClock = Clock::Real) {
        from = seconds > 0 ? Value() : target;
        to = target;
        duration = seconds;
        clock = onClock;
        start = Now();
    }

private:
    double Now() const { return clock == Clock::Real ? Time::ExactRealNow() : Time::ExactNow(); }

    float from, to;
    float duration = 0;
    double start = 0;
    Clock clock = Clock::Real;
};

}  // namespace Platform
