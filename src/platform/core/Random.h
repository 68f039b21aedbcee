#pragma once

#include <cstdint>

#include "platform/core/Vector.h"

namespace Platform {

/// A seeded sequence of numbers, the same on every machine.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();

    /// 0 up to, but not including, 1.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// Never `high`, unless the two are the same.
    int Range(int low, int high);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List&& list) {
        return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state;
};

/// The game's one source of chance, for the main thread. What only decorates the picture or the sound draws from a
/// stream of its own, so that a run goes the same way whether or not anyone watches it.
inline RandomStream Random;

}  // namespace Platform
