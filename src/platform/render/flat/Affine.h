#pragma once

#include "platform/core/Vector.h"

namespace Platform {

/// Takes points of one plane to another. `a * b` applies b first.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    /// As seen along z.
    static Affine Of(const Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }
    static Affine ScaleAbout(Vec2 point, float scale) { return {{scale, 0}, {0, scale}, point * (1 - scale)}; }

    Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 operator*(Vec2 point) const { return Origin + Direction(point); }
    Affine operator*(const Affine& first) const {
        return {Direction(first.X), Direction(first.Y), *this * first.Origin};
    }
};

}  // namespace Platform
