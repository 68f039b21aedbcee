#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Shapes.h"

namespace Platform {

class Texture;

/// Collects triangles in pixels from the bottom left, and draws them in order with as few calls as that allows.
class FlatBatch {
public:
    struct Corner {
        Vec2 Position;
        Vec2 Uv;
        glm::u8vec4 Tint;
    };

    FlatBatch();
    ~FlatBatch();

    /// A convex polygon. The texture, which is none for plain colour, must live until the next Flush.
    /// It is `exact` if every pixel lies on the middle of a texel, so that no filtering is needed.
    void Add(std::span<const Corner> polygon, const Texture* texture, const Rect& clip, bool exact = false);
    /// Draws into the bound target, which has that many pixels, and returns the number of triangles.
    int Flush(glm::ivec2 targetSize);

private:
    struct Run {
        const Texture* Picture;
        Rect Clip;
        bool Blends, IsExact;
        size_t First, Count;  ///< of the indices
    };
    struct Gpu;

    void WarmUp(const Rect& clip);

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::unique_ptr<Gpu> gpu;  ///< none until something is drawn
};

}  // namespace Platform
