/*
 * Answers flat geometry questions in x and y for segments and rectangles whose vectors carry an
 * unused z.
 */
#include "foundation/helpers/FastMath.h"

namespace Game::FastMath {

// Segments (0,0)-(4,0) and (1,-1)-(1,1) give a denominator of 8 and alongA of 2/8, hence (1,0).
// Touching ends count; parallel segments give none, even when they overlap.
std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    const Vec3 a = a2 - a1, b = b2 - b1;
    const float denominator = Cross(a, b).z;
    if (denominator == 0) return {};
    const float alongA = Cross(b1 - a1, b).z / denominator;
    const float alongB = Cross(b1 - a1, a).z / denominator;
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return {};
    return a1 + a * alongA;
}

Vec3 LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect) {
    const Vec3 lowLeft(rect.Position, 0), highRight(rect.Max(), 0);
    const Vec3 lowRight(highRight.x, lowLeft.y, 0), highLeft(lowLeft.x, highRight.y, 0);
    const std::pair<Vec3, Vec3> edges[] = {
        {lowRight, highRight}, {lowLeft, highLeft}, {highLeft, highRight}, {lowLeft, lowRight}};
    // The first edge hit in list order wins, not the nearest to start. A segment wholly inside
    // gives Zero.
    for (const auto& [from, to] : edges) {
        if (const std::optional<Vec3> crossing = Intersects(start, end, from, to)) return *crossing;
    }
    return Zero;
}

bool PointInRect(Vec3 point, const Rect& rect) {
    const Vec2 min = rect.Position, max = rect.Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

}  // namespace Game::FastMath
