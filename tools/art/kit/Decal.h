#pragma once

#include "art/kit/Primitives.h"

namespace Art {

/// A convex shape thrown onto a mesh like a slide onto a wall: an eye, a pocket, a badge. It is cut from the faces
/// that it lands on, so it follows their curves and their joints.
struct Decal {
    Outline Shape;  ///< in the mesh's x and y, before the yaw
    Color Tint;
    float Yaw = 0;  ///< degrees: 0 lands on the side that faces +z, 90 on the one that faces +x
    int Layer = 1;  ///< a higher one covers a lower

    Mesh On(const Mesh& target) const;
};

Outline Oval(Vec2 center, Vec2 radii, int corners);

}  // namespace Art
