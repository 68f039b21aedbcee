#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace Art::City {

using namespace Platform;

/// Corners on the map, where x is east and y is the world's z (north). They run anticlockwise, so the inside is on
/// the left of every edge.
using Polygon = std::vector<Vec2>;

inline Vec3 At(Vec2 point, float height) {
    return {point.x, height, point.y};
}
inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}
inline Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}
inline Vec2 RightOf(Vec2 direction) {
    return -LeftOf(direction);
}
/// Positive when `b` points to the left of `a`.
inline float Turn(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
/// Degrees clockwise from north: the yaw of something that faces that way.
inline float Heading(Vec2 direction) {
    return Degrees(std::atan2(direction.x, direction.y));
}
inline Vec2 Toward(float heading) {
    return {std::sin(Radians(heading)), std::cos(Radians(heading))};
}

struct Edge {
    Vec2 From, To;

    float Length() const { return Distance(From, To); }
    Vec2 Direction() const { return Normalized(To - From); }
    Vec2 Outward() const { return RightOf(Direction()); }
    Vec2 Middle() const { return (From + To) / 2.f; }
    /// The point `along` metres from the start and `out` metres to the right.
    Vec2 Point(float along, float out = 0) const { return From + Direction() * along + Outward() * out; }
    float DistanceTo(Vec2 point) const;
};

inline Edge EdgeOf(const Polygon& polygon, size_t index) {
    return {polygon[index % polygon.size()], polygon[(index + 1) % polygon.size()]};
}
std::vector<Edge> Edges(const Polygon& polygon);
Edge LongestEdge(const Polygon& polygon);

Polygon Rectangle(Vec2 center, Vec2 size, float heading = 0);
/// A regular polygon with a flat side to the north, stretched to the two radii.
Polygon Oval(Vec2 center, Vec2 radii, int sides);
inline Polygon Circle(Vec2 center, float radius, int sides) {
    return Oval(center, Vec2(radius), sides);
}

/// Negative for a clockwise polygon.
float Area(const Polygon& polygon);
Vec2 Centroid(const Polygon& polygon);
bool Contains(const Polygon& polygon, Vec2 point);
float DistanceToOutline(const Polygon& polygon, Vec2 point);
/// How far inside the outline a point is; negative outside.
float Depth(const Polygon& polygon, Vec2 point);
bool IsRectangle(const Polygon& polygon);

/// Moves each edge inward by its own distance, or outward by a negative one. Corners keep their indices.
Polygon Inset(const Polygon& polygon, std::span<const float> distances);
Polygon Inset(const Polygon& polygon, float distance);
Polygon Scaled(const Polygon& polygon, float factor);
/// Cuts off every corner, `size` metres along both of its edges.
Polygon Chamfered(const Polygon& polygon, float size);
/// Without repeated corners, and those that lie on a straight edge.
Polygon Simplified(const Polygon& polygon);

/// Rounds a polygon off by cutting its corners, which doubles their number with each pass.
Polygon Rounded(Polygon polygon, int passes);

/// The part of a convex polygon on the side of `point` to which `direction` leads.
Polygon Clipped(const Polygon& polygon, Vec2 point, Vec2 direction);

/// One outline that runs into each hole and back along the same line. The holes touch neither it nor each other.
Polygon WithHoles(Polygon polygon, std::vector<Polygon> holes);

/// Anticlockwise triangles, as indices of corners, that cover a polygon.
std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon);

/// Evenly spaced distances along a length, about `spacing` apart and half a space from either end.
std::vector<float> Spread(float length, float spacing);

}  // namespace Art::City
