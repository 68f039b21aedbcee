#include "platform/animation/detail/Cloth.h"

#include <utility>

namespace Platform {
namespace {

constexpr float LongestStep = 1 / 115.f;  ///< s; two to a frame
constexpr float Gravity = 9.81f;          ///< m/s²
constexpr float FastestWind = 30;         ///< m/s; any more looks the same
constexpr float HardestJolt = 45;         ///< m/s²
constexpr float SharpestTurn = 45;        ///< degrees in a frame; beyond it the body was put there
constexpr float FastestShove = 6;         ///< m/s at which a limb moves the cloth out of its way
constexpr float FastestSwing = 10;        ///< m/s against the body
constexpr float Billow = 1;               ///< of the speed of a fall, with which the air also pushes it off the back
constexpr float Damping = 2;              ///< 1/s, of the motion against the body
constexpr float Narrowest = 0.95f, Widest = 1.03f;      ///< of the modelled distance between two chains
constexpr float SharpestBend = 45, SharpestLift = 100;  ///< degrees: between two links, and at the shoulders

// Waves run from the shoulders to the hem, faster and harder with the wind.
constexpr float Breeze = 0.35f;                         ///< m/s that is felt even when standing
constexpr float SlowestWaves = 0.5f, FastestWaves = 5;  ///< Hz
constexpr float WavesPerMetre = 0.4f;                   ///< of the air that passes
constexpr float WavePush = 3.2f;                        ///< m/s² for each m/s of wind, at the hem
constexpr float LagPerLink = 1.5f, LagPerChain = 0.9f;  ///< radians
constexpr float SecondWave = 0.625f;  ///< of the first one's rate, so that the pattern takes eight waves to repeat
constexpr float WaveCycle = 8 * 2 * Pi;

}  // namespace

void Cloth::Hang(const Points& modelled, Quat newFacing) {
    rest = modelled;
    facing = newFacing;
    velocities = {};
    carried = Zero;
    for (int chain = 0; chain < Chains; ++chain) {
        for (int i = 0; i <= Links; ++i) points[chain][i] = facing * rest[chain][i];
    }
}

void Cloth::Advance(float delta, const Surroundings& around) {
    if (Angle(facing, around.Facing) > SharpestTurn || delta <= 0) {
        const Quat turn = around.Facing * Inverse(facing);
        for (auto& chain : points) {
            for (Vec3& point : chain) point = turn * point;
        }
        facing = around.Facing;
    }
    const Quat start = facing;
    const int steps = CeilToInt(delta / LongestStep);
    for (int done = 1; done <= steps; ++done) {
        const float step = delta / steps;
        facing = Lerp(start, around.Facing, static_cast<float>(done) / steps);
        Points before = points;
        Push(step, around);
        for (int pass = 0; pass < 2; ++pass) {
            KeepWidth();
            KeepLengths();
        }
        KeepBehind(step, around.Body, before);
        for (int chain = 0; chain < Chains; ++chain) {
            for (int i = 1; i <= Links; ++i) {
                velocities[chain][i] = ClampLength((points[chain][i] - before[chain][i]) / step, FastestSwing);
            }
        }
    }
}

void Cloth::Push(float step, const Surroundings& around) {
    const Vec3 felt = MoveTowards(carried, ClampLength(around.Velocity, FastestWind), HardestJolt * step);
    const Vec3 jolt = felt - std::exchange(carried, felt);
    const float wind = Length(carried) + Breeze;
    wave = Repeat(wave + 2 * Pi * std::min(SlowestWaves + wind * WavesPerMetre, FastestWaves) * step, WaveCycle);

    // Straight up, the cloth would stand against the back of the head.
    const Vec3 air = facing * Back * (Billow * std::max(0.f, Dot(carried, facing * Down))) - carried;
    const Vec3 right = facing * Right;
    for (int chain = 0; chain < Chains; ++chain) {
        points[chain][0] = facing * rest[chain][0];
        for (int i = Links; i > 0; --i) {
            Vec3 &point = points[chain][i], &velocity = velocities[chain][i];
            const float lag = i * LagPerLink, side = chain * LagPerChain;
            const float swell = std::sin(wave - lag + side) + std::sin(wave * SecondWave - lag - 2 * side) / 2;
            const Vec3 normal = Normalized(Cross(right, point - points[chain][i - 1]));
            const Vec3 flutter = normal * (swell * wind * WavePush * around.Flutter * i / Links);
            const Vec3 spring = (facing * rest[chain][i] - point) * (around.Stiffness / i);
            velocity += (Down * Gravity + flutter + spring + air * around.Drag) * step - jolt;
            velocity /= 1 + (around.Drag + Damping) * step;
            point += velocity * step;
        }
    }
}

void Cloth::KeepWidth() {
    const Vec3 right = facing * Right;
    for (int chain = 1; chain < Chains; ++chain) {
        for (int i = 1; i <= Links; ++i) {
            Vec3 &left = points[chain - 1][i], &own = points[chain][i];
            const Vec3 modelled = rest[chain][i] - rest[chain - 1][i], gap = own - left;
            // Measured across the back, so that two chains can never change sides.
            const Vec3 spread = gap + right * std::max(0.f, modelled.x * Narrowest - Dot(gap, right));
            const Vec3 change = (ClampLength(spread, Length(modelled) * Widest) - gap) / 2.f;
            left -= change;
            own += change;
        }
    }
}

void Cloth::KeepLengths() {
    for (int chain = 0; chain < Chains; ++chain) {
        for (int i = 1; i <= Links; ++i) {
            Vec3 &upper = points[chain][i - 1], &lower = points[chain][i];
            const Vec3 link = lower - upper;
            const Vec3 change = Normalized(link) * Distance(rest[chain][i], rest[chain][i - 1]) - link;
            lower += i == 1 ? change : change / 2.f;
            if (i > 1) upper -= change / 2.f;
        }
    }
}

/// Also makes every link exactly as long as its bone. Neither gives the cloth any speed, or it would flail.
void Cloth::KeepBehind(float step, std::span<const Bulge> body, Points& before) {
    for (int chain = 0; chain < Chains; ++chain) {
        Vec3 above = Normalized(facing * (rest[chain][1] - rest[chain][0]));
        for (int i = 1; i <= Links; ++i) {
            Vec3 point = points[chain][i];
            Vec3 shove;
            for (const Bulge& bulge : body) {
                const Vec3 local = Inverse(bulge.Facing) * (point + shove - bulge.Center) / bulge.Radii;
                const float inside = 1 - local.x * local.x - local.y * local.y;
                if (inside > 0)
                    shove += bulge.Facing * Back * std::max(0.f, local.z + std::sqrt(inside)) * bulge.Radii.z;
            }
            point += ClampLength(shove, FastestShove * step);

            Vec3 along = Normalized(point - points[chain][i - 1]);
            const float sharpest = i == 1 ? SharpestLift : SharpestBend;
            if (Dot(along, above) < std::cos(Radians(sharpest)) || along == Zero)
                along = RotateTowards(above, along, sharpest);
            point = points[chain][i - 1] + along * Distance(rest[chain][i], rest[chain][i - 1]);
            // What stops a point's own way into the body does count, so that it comes to rest against it.
            const Vec3 moved = points[chain][i] - before[chain][i], correction = point - points[chain][i];
            const Vec3 outward = Normalized(correction);
            before[chain][i] += correction - outward * Clamp(-Dot(moved, outward), 0, Length(correction));
            points[chain][i] = point;
            above = along;
        }
    }
}

}  // namespace Platform
