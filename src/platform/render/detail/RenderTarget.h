#pragma once

#include "platform/core/Vector.h"
#include "platform/render/detail/Gl.h"

namespace Platform {

/// Colour and depth to draw into, off the screen.
class RenderTarget {
public:
    /// Makes it anew unless it is like that already. Returns its framebuffer.
    GLuint Prepare(glm::ivec2 newSize, int newSamples = 1);

    /// The colour of one with a single sample.
    GLuint ColorTexture() const { return *color; }

private:
    glm::ivec2 size;
    int samples = 0;
    GpuName framebuffer, color, depth;
};

}  // namespace Platform
