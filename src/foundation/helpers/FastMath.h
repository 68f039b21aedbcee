#pragma once

#include "foundation/Game.h"

/// Geometry on the screen, in x and y; z is only carried along.
namespace Game::FastMath {

/// Where two segments cross. Parallel ones never do.
std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2);

/// Where a segment crosses the right, left, top or bottom edge, tried in that order; zero when it crosses none.
Vec3 LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect);

/// Edges included.
bool PointInRect(Vec3 point, const Rect& rect);

/// Zero for a vector that has no direction.
inline Vec3 SetVectorLength(Vec3 vector, float length) {
    return Normalized(vector) * length;
}

}  // namespace Game::FastMath
