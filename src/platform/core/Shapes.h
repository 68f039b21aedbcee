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
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, Min), Max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The box along the axes that holds this one after it is transformed.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
    }
};

/// A rectangle, from its lowest corner.
struct Rect {
    Vec2 Position;
    Vec2 Size;

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return Position + Size; }
    Vec2 Center() const { return Position + Size / 2.f; }
    bool Contains(Vec2 point) const {
        return glm::all(glm::greaterThanEqual(point, Position)) && glm::all(glm::lessThan(point, Max()));
    }
    bool IsEmpty() const { return !(Size.x > 0 && Size.y > 0); }
    /// Empty when they do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(Position, other.Position);
        return Between(low, glm::max(low, glm::min(Max(), other.Max())));
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Platform
