/*
 * Tests, merges and transforms boxes and rectangles. Bounds counts all its faces as inside, while
 * Rect leaves out its upper edges, so neighbours that meet at an edge do not both claim it.
 */
#include "platform/core/Shapes.h"

namespace Platform {

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::min(glm::max(point, Min), Max);
}

bool Bounds::Contains(Vec3 point) const {
    return ClosestPoint(point) == point;
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

void Bounds::Include(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Center() and Size() are zero for an empty box, which would otherwise become a point.
    if (IsEmpty()) return {};
    // Absolute axes add up the sides' reach: 2 by 4, turned a quarter, gives 4 by 2.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
}

bool Rect::Contains(Vec2 point) const {
    return glm::all(glm::greaterThanEqual(point, Position)) && glm::all(glm::lessThan(point, Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(Position, other.Position);
    return Between(low, glm::max(low, glm::min(Max(), other.Max())));
}

}  // namespace Platform
