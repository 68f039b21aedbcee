#pragma once

#include "platform/render/Camera.h"
#include "platform/render/detail/Program.h"

namespace Platform {

/// Draws a camera's finished picture through its screen pass.
class FilterPass {
public:
    /// Notes a shader that content names as a pass, whether or not a camera shows it yet.
    static void Expect(const Asset<Shader>& filter);
    bool HasUnrehearsed() const;
    /// Draws once with each of them, so that the driver compiles none in play.
    void Rehearse(GLuint source);

    /// `area` is the part of the `source` texture to use, in 0..1. It fills the viewport.
    void Draw(const ScreenPass& pass, GLuint source, Rect area);

private:
    GpuName noVertices = Gl::MakeVertexArray();
    OrderedMap<Asset<Shader>, Gl::Program> programs;
    size_t rehearsed = 0;
};

}  // namespace Platform
