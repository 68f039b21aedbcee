#pragma once

#include "art/city/plan/Polygon.h"
#include "art/kit/Palette.h"
#include "art/kit/Primitives.h"

// The shapes that a city is made of. None has a face where it would not be seen.
namespace Art::City {

using namespace Palette;

/// How much of its colour a wall keeps where it meets the ground.
inline constexpr float FootShade = 0.78f;

/// A grey pattern that repeats every `Tile` metres, and the colour it is given.
struct Finish {
    Color Tint;
    const char* Material = PlainMaterial;
    float Tile = 1;

    constexpr Finish Tinted(Color tint) const { return {tint, Material, Tile}; }
};

/// Covers a mesh with a finish's pattern, level on walls and slopes. The mesh keeps its own colours.
Mesh Patterned(const Mesh& mesh, const Finish& finish);

/// A level face.
Mesh Floor(const Polygon& polygon, float height, const Finish& finish, const std::vector<Polygon>& holes = {});

/// An upright face that looks to the right of its edge.
Mesh Panel(const Edge& edge, float bottom, float top, const Paint& paint, Rect picture = {{0, 0}, {1, 1}});

/// Faces from one outline to another of as many corners; they look outward when the second is higher, and up when it
/// lies inside the first.
Mesh Band(const Polygon& from, float fromHeight, Color fromColor, const Polygon& to, float toHeight, Color toColor);

/// One corner of a moulding, and the face that leads to it.
struct Step {
    float Out;  ///< m beyond the outline
    float Height;
    Color Tint;
    float StartShade = 1;  ///< the brightness at the step before
};

/// Draws a moulding round an outline: up its outside, then inward over its top.
Mesh Sweep(const Polygon& outline, const std::vector<Step>& steps);

/// Walls that darken toward their foot, and a lid.
Mesh Prism(const Polygon& outline, float bottom, float top, Color color);

/// A prism that is also closed below.
Mesh Slab(const Polygon& outline, float bottom, float top, Color color);

/// A box that stands on `foot`.
Mesh Cuboid(Vec3 foot, Vec3 size, Color color);

Mesh Pyramid(const Polygon& outline, float bottom, float top, Color color);

/// A bar with open ends.
Mesh Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides = 4);

/// A face with a back.
inline Mesh TwoSided(const Mesh& mesh) {
    return mesh + mesh.InsideOut();
}

/// The rectangle that reaches from `in` to `out` metres to the right of an edge.
Polygon Beside(const Edge& edge, float in, float out);

/// The part of an edge that is `length` long round the point `along` it, moved `out` metres to its right.
Edge PartOf(const Edge& edge, float along, float length, float out = 0);

/// Where something modelled to face +z stands.
inline Pose Standing(Vec2 point, float height, float heading) {
    return {At(point, height), FromEuler(0, heading, 0)};
}

/// Smooth noise in 0..1, with features about 1 apart, that repeats after `period`.
float Noise(Vec2 point, int period = 1024);

}  // namespace Art::City
