/*
 * Makes a smooth random vector out of game time by walking along three separate rows of one noise
 * plane. Each component sums octaves of the same gradient noise at rising frequency. Nothing is
 * kept between calls but the tables, so calls with the same speed at the same time get the same
 * vector.
 */
#include "camera/shakes/SmoothRandom.h"

#include <numeric>

namespace Game::Character::SmoothRandom {

namespace {

constexpr float Roughness = 1.27f;
constexpr float Lacunarity = 2.04f;
constexpr int WholeOctaves = 8;
constexpr float LastOctave = 0.36f;

/// Gradient noise in a plane. Its seed is fixed, because the hero runs where the shaken camera looks.
class Perlin {
public:
    Perlin() {
        RandomStream stream(Cells);
        std::iota(order.begin(), order.end(), 0);
        // Shuffles the numbers 0 to 255, so each cell index still occurs exactly once.
        for (int i = Cells - 1; i > 0; --i) std::swap(order[i], order[stream.Range(0, i + 1)]);
        for (Vec2& gradient : gradients) gradient = Normalized(stream.InsideUnitCircle());
    }

    float Noise(Vec2 point) const {
        const Vec2 cell = glm::floor(point), inside = point - cell;
        const auto corner = [&](int right, int up) {
            // The mask works for negative cells too: -1 becomes 255. The pattern therefore repeats
            // every 256 cells.
            const int column = order[((FloorToInt(cell.x) & Wrap) + right) & Wrap];
            const Vec2 gradient = gradients[order[(column + (FloorToInt(cell.y) & Wrap) + up) & Wrap]];
            return Dot(gradient, inside - Vec2(right, up));
        };
        return SmoothStep(SmoothStep(corner(0, 0), corner(1, 0), inside.x),
                          SmoothStep(corner(0, 1), corner(1, 1), inside.x), inside.y);
    }

private:
    static constexpr int Cells = 256, Wrap = Cells - 1;

    std::array<int, Cells> order;
    std::array<Vec2, Cells> gradients;
};

/// Each octave is weighted by those before it, so calm stretches stay calm.
float HybridMultifractal(Vec2 point) {
    static const Perlin perlin;
    // About 0.4, and the same factor for each octave.
    static const float exponent = std::pow(Lacunarity, -Roughness);
    float result = 0, weight = 1;
    for (int octave = 0; octave < WholeOctaves; ++octave, point *= Lacunarity) {
        // The weight carries over: with a noise of 0.5 throughout, the first octave adds about 0.2
        // and the second only about 0.04.
        weight = std::min(weight, 1.f) * perlin.Noise(point) * exponent;
        result += weight;
    }
    // The loop has by now scaled the point by 2.04 to the 8th, about 300, and this octave is not
    // weighted by the others, so a fine tremor remains even in calm stretches.
    return result + LastOctave * perlin.Noise(point) * exponent;
}

}  // namespace

Vec3 GetVector3(float speed) {
    const float t = Time::Now() * 0.01f * speed;
    return {HybridMultifractal({t, 15.73f}), HybridMultifractal({t, 63.94f}), HybridMultifractal({t, 0.2f})};
}

}  // namespace Game::Character::SmoothRandom
