#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Distances inwards from the edges of a rectangle. Written as one number, [sides, top and bottom], or
/// [left, top, right, bottom].
struct Insets {
    Vec2 Low;   ///< left, bottom
    Vec2 High;  ///< right, top

    Vec2 Total() const { return Low + High; }
    Rect Shrink(const Rect& rect) const { return {rect.Position + Low, rect.Size - Total()}; }
    bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Insets> {
    static void Read(Insets& value, const Data& data, const ReadContext& context);
    static Data Write(const Insets& value);
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) for the bottom left, (1, 1) for the top right.
inline Vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace Platform
