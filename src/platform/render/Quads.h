#pragma once

#include "platform/core/Color.h"

namespace Platform {

class Texture;

/// One corner of a sprite, a letter, a particle or a piece of a ribbon, in world space.
struct QuadCorner {
    Vec3 Position;
    Vec2 Uv;
    glm::u8vec4 Tint;  ///< sRGB with straight alpha
};

/// Its corners in order round its edge. Both sides show.
using Quad = std::array<QuadCorner, 4>;

/// Quads are unlit, fogged, hidden by solid things, and blended from the farthest group to the nearest.
struct QuadLook {
    const Texture* Picture = nullptr;  ///< none for plain white
    float Glow = 0;                    ///< 0 covers what is behind, 1 adds to it
    int Order = 0;                     ///< a higher one draws later, whatever the distance
    /// Above 0, the picture's alpha is a distance field with its edge at one half, and changes by this much per
    /// unit of uv.
    float FieldSlope = 0;
};

inline glm::u8vec4 ToBytes(Color color) {
    return glm::u8vec4(glm::clamp(color.ToVec4(), 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace Platform
