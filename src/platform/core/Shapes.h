#pragma once

#include "platform/core/Vector.h"

namespace Platform {

struct Ray {
    Vec3 Origin;
    Vec3 Direction;  ///< a unit vector

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// A box along the axes; starts empty.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return IsEmpty() ? Zero : (Min + Max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Zero : Max - Min; }
    Vec3 ClosestPoint(Vec3 point) const;
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other);

    /// The box along the axes that holds this one after it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle, from its lowest corner.
struct Rect {
    Vec2 Position;
    Vec2 Size;

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return Position + Size; }
    Vec2 Center() const { return Position + Size / 2.f; }
    bool Contains(Vec2 point) const;
    bool IsEmpty() const { return !(Size.x > 0 && Size.y > 0); }
    /// Empty when they do not overlap.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace Platform
