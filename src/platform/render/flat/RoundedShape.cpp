/*
 * Turns a face, outline or shadow into pixels of coverage, with a key and the measures to go with
 * it. Rasterize samples a signed distance at the centre of each pixel. Reach sets how much larger
 * than the rectangle the grid is, so CornerLength and the coverage's origin depend on it too.
 */
#include "platform/render/flat/RoundedShape.h"

namespace Platform {
namespace {

/// Negative inside. The point is from the centre.
float DistanceToEdge(Vec2 point, Vec2 halfSize, float radius) {
    // With half size (10, 10), radius 4 and point (13, 0), beyond is (7, -6), so the result is 7 +
    // 0 - 4 = 3 pixels outside.
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

}  // namespace

int RoundedShape::CornerLength() const {
    return CeilToInt(std::max(Radius, Which == Part::Outline ? Width : 0)) + Reach() + 1;
}

int RoundedShape::Reach() const {
    return Which == Part::Shadow ? CeilToInt(Width) + std::max(std::abs(Offset.x), std::abs(Offset.y)) : 0;
}

int RoundedShape::Depth() const {
    return (Which == Part::Outline ? CeilToInt(Width) : 0) + 1;
}

// Lengths count in quarter pixels, so radii of 8 and 8.1 both give 32 and share a key.
Atlas::Key RoundedShape::Key() const {
    // Fonts have the positive numbers.
    return {-static_cast<int>(Which), Size.x,   Size.y,  RoundToInt(Radius * 4),
            RoundToInt(Width * 4),    Offset.x, Offset.y};
}

Coverage RoundedShape::Rasterize() const {
    const glm::ivec2 extent = Size + 2 * Reach();
    Coverage coverage{extent, glm::ivec2(-Reach())};
    coverage.Pixels.reserve(size_t(extent.x) * extent.y);
    const Vec2 half = Vec2(Size) / 2.f;
    for (int y = 0; y < extent.y; ++y) {
        for (int x = 0; x < extent.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f - Vec2(extent) / 2.f;
            const float distance = DistanceToEdge(point, half, Radius);
            float covered = Clamp01(0.5f - distance);
            if (Which == Part::Outline) covered -= Clamp01(0.5f - distance - Width);
            if (Which == Part::Shadow) {
                const float outside = DistanceToEdge(point - Vec2(Offset), half, Radius);
                // The blur falls from 1 at Width inside the moved edge to 0 at Width outside it.
                // The least divisor of 1 keeps a Width of 0 from dividing by zero.
                covered = (1 - covered) * SmoothStep(0, 1, 0.5f - outside / std::max(2 * Width, 1.f));
            }
            coverage.Pixels.push_back(static_cast<std::uint8_t>(covered * 255 + 0.5f));
        }
    }
    return coverage;
}

}  // namespace Platform
