/*
 * Holds two ends between which a number is picked at random, and converts them from and to their
 * written form. A plain number becomes an interval with equal ends, which Pick and Write treat as
 * a fixed value.
 */
#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A number that is left to chance. Written as one number, or as [least, most].
struct Interval {
    float Min = 0;
    float Max = 0;

    constexpr Interval(float value = 0) : Min(value), Max(value) {}
    constexpr Interval(float min, float max) : Min(min), Max(max) {}

    // A fixed value takes nothing from the stream, so the numbers that follow stay the same.
    float Pick(RandomStream& chance) const { return Min == Max ? Min : chance.Range(Min, Max); }
};

template <>
struct Codec<Interval> {
    static void Read(Interval& value, const Data& data, const ReadContext&) {
        if (!data.IsList()) {
            value = data.AsFloat();
            return;
        }
        const Data::List& ends = data.AsList();
        if (ends.size() != 2 || ends[0].AsFloat() > ends[1].AsFloat()) data.Reject("a number, or [least, most]");
        value = {ends[0].AsFloat(), ends[1].AsFloat()};
    }
    static Data Write(Interval value) { return value.Min == value.Max ? Data(value.Min) : Vec2(value.Min, value.Max); }
};

}  // namespace Platform
