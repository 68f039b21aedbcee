/*
 * Each number comes from Next(), which moves the state on, so the order of calls decides what
 * later calls give. An integer Range with equal ends draws nothing.
 */
#include "platform/core/Random.h"

namespace Platform {
namespace {

template <int N>
Vec<N> InsideUnitBall(RandomStream& random) {
    Vec<N> point;
    // Points in the corners of the cube are thrown away, which keeps the density even; the number
    // of draws therefore varies.
    do {
        for (int i = 0; i < N; ++i) point[i] = random.Range(-1.f, 1.f);
    } while (LengthSquared(point) > 1);
    return point;
}

}  // namespace

std::uint64_t RandomStream::Next() {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    constexpr int Bits = std::numeric_limits<float>::digits;
    return static_cast<float>(Next() >> (64 - Bits)) / (1 << Bits);
}

int RandomStream::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) return low;
    // Range(5, 2) has span -3: offsets 0..2 give 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(Next() % std::abs(span));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

Vec2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<2>(*this);
}

Vec3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<3>(*this);
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height on a sphere have equal area, so an even y spreads the points evenly.
    const float y = Range(-1.f, 1.f), turn = Range(0.f, 2 * Pi), radius = std::sqrt(1 - y * y);
    return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

}  // namespace Platform
