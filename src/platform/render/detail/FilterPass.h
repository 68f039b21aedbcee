#pragma once

#include "platform/render/Camera.h"
#include "platform/render/detail/Program.h"

namespace Platform {

/// Draws a camera's finished picture through its screen pass.
class FilterPass {
public:
    /// `area` is the part of the `source` texture to use, in 0..1. It fills the viewport.
    void Draw(const ScreenPass& pass, GLuint source, Rect area);

private:
    GpuName noVertices = Gl::MakeVertexArray();
    OrderedMap<Asset<Shader>, Gl::Program> programs;
};

}  // namespace Platform
