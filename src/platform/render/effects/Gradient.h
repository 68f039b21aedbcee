#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Colours along 0..1. Written as one colour, a list of evenly spread ones, or a list of [place, colour].
struct Gradient {
    struct Stop {
        float Place;
        Color Value;
    };

    std::vector<Stop> Stops;  ///< in order; white without any

    Color At(float place) const;
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& value, const Data& data, const ReadContext& context);
    static Data Write(const Gradient& value);
};

}  // namespace Platform
