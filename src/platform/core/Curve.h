#pragma once

#include <optional>
#include <vector>

namespace Platform {

/// A smooth function through a few keys.
struct Curve {
    /// What the curve does outside its keys.
    enum class End { Clamp, Loop, PingPong };

    struct Key {
        float Time = 0;
        float Value = 0;
        /// Value per unit of time. Where none is given, the curve passes smoothly and never overshoots a key.
        std::optional<float> InSlope, OutSlope;
    };

    std::vector<Key> Keys;  ///< in order of time
    End Before = End::Clamp;
    End After = End::Clamp;

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue) {
        return {{{fromTime, fromValue}, {toTime, toValue}}};
    }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace Platform
