/*
 * Makes GL objects and hands each name over together with the call that deletes it. All the makers
 * but the sampler's leave the new object bound, because the GL calls that set it up act on
 * whatever is bound. A buffer gets its name only at its first fill and keeps it through later
 * ones.
 */
#include "platform/render/detail/Gl.h"

namespace Platform::Gl {
namespace {

template <auto Generate, auto Delete>
GpuName Make() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](GLuint old) { Delete(1, &old); }};
}

}  // namespace

GpuName MakeTexture(GLenum target) {
    GpuName name = Make<glGenTextures, glDeleteTextures>();
    glBindTexture(target, *name);
    // GL's default filter reads mipmaps, and a texture that lacks them can count as incomplete and
    // sample as black.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

GpuName MakeVertexArray() {
    GpuName name = Make<glGenVertexArrays, glDeleteVertexArrays>();
    glBindVertexArray(*name);
    return name;
}

GpuName MakeFramebuffer() {
    GpuName name = Make<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, *name);
    return name;
}

GpuName MakeRenderbuffer() {
    GpuName name = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, *name);
    return name;
}

GpuName MakeSampler() {
    return Make<glGenSamplers, glDeleteSamplers>();
}

void Buffer::FillBytes(std::span<const std::byte> bytes, GLenum usage) {
    if (!name) name = Make<glGenBuffers, glDeleteBuffers>();
    Bind();
    glBufferData(target, bytes.size(), bytes.data(), usage);
}

void SetAttribute(int location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes the pointer as a byte offset into the bound vertex buffer. The vertex array records
    // that buffer now, so binding another later changes nothing here.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace Platform::Gl
