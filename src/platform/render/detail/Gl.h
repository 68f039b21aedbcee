#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "platform/render/GpuName.h"

/// Thin owners of GL objects. All of this needs the context, so it is for use while a frame is being drawn.
namespace Platform::Gl {

// Each leaves the new object bound.
/// Filtered, and clamped at its edges.
GpuName MakeTexture(GLenum target);
GpuName MakeVertexArray();
GpuName MakeFramebuffer();
GpuName MakeRenderbuffer();

GpuName MakeSampler();

/// Made when it is first filled.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    /// Replaces what it holds, and leaves it bound. An index buffer joins the vertex array that is bound.
    template <class List>
    void Fill(const List& elements, GLenum usage = GL_STREAM_DRAW) {
        FillBytes(std::as_bytes(std::span(elements)), usage);
    }

    void Bind() const { glBindBuffer(target, *name); }
    GLuint Name() const { return *name; }

private:
    void FillBytes(std::span<const std::byte> bytes, GLenum usage);

    GLenum target;
    GpuName name;
};

/// Feeds one shader input from the bound vertex buffer. Anything but floats is read as 0..1, or -1..1 if signed.
void SetAttribute(int location, int count, GLenum type, size_t stride, size_t offset);

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace Platform::Gl
