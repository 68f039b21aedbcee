#pragma once

#include "art/kit/Mesh.h"

// Shapes with flat faces; Mesh::Smoothed rounds them.
namespace Art {

/// Points of a flat shape that does not cross itself, in either direction.
using Outline = std::vector<Vec2>;

/// A flat face, convex or not, whose corners run clockwise seen from the front.
Mesh Polygon(const std::vector<Vec3>& corners, const Paint& paint);

/// Corners from the bottom left, clockwise. It shows the given part of its material's picture.
Mesh Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint, Rect picture = {{0, 0}, {1, 1}});

/// 12 triangles.
Mesh Box(Vec3 center, Vec3 size, const Paint& paint);

/// A box with every edge cut back by `bevel` metres: 44 triangles.
Mesh BevelledBox(Vec3 center, Vec3 size, float bevel, const Paint& paint);

/// Walls and a lid over a plan in (x, z). It has a floor only when asked.
Mesh Extrude(Outline plan, float bottom, float top, const Paint& paint, bool floor = false);

struct LoftShape {
    bool Closed = true;  ///< whether each ring's last point joins its first
    bool CapStart = false;
    bool CapEnd = false;
};

/// A skin over rings of equally many points, which run clockwise as seen looking back from the last ring.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings, const Paint& paint, LoftShape shape = {});

/// The same, with each point's own colour and binding.
Mesh Loft(const std::vector<std::vector<Vertex>>& rings, const std::string& material, LoftShape shape = {});

/// Spins a profile of (radius, height), listed from the bottom up, about the y axis. A radius of 0 closes an end.
Mesh Lathe(const Outline& profile, int sides, const Paint& paint);

/// A closed round bar, which tapers when the two radii differ.
Mesh Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, const Paint& paint);

Mesh Ellipsoid(Vec3 center, Vec3 radii, int sides, int bands, const Paint& paint);

/// The mesh together with its image in the plane x = 0.
inline Mesh Mirror(const Mesh& half) {
    return half + half.Mirrored();
}

}  // namespace Art
