/*
 * Keeps a framebuffer with colour and depth that is rebuilt only when the size or the sample count
 * asked for changes. A single sample gets a texture for its colour, which later passes can read;
 * several get a renderbuffer, which has to be resolved by a copy.
 */
#include "platform/render/detail/RenderTarget.h"

#include "platform/core/Error.h"

namespace Platform {
namespace {

GpuName AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    GpuName buffer = Gl::MakeRenderbuffer();
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, most) : 0, format, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *buffer);
    return buffer;
}

}  // namespace

GLuint RenderTarget::Prepare(glm::ivec2 newSize, int newSamples) {
    // Compares with the count asked for, not the one that GL allowed; otherwise a capped target
    // would be rebuilt every time. Nothing is bound on this path.
    if (size == newSize && samples == newSamples) return *framebuffer;
    *this = {};
    framebuffer = Gl::MakeFramebuffer();
    depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, newSize, newSamples);
    if (newSamples > 1) {
        color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, newSize, newSamples);
    } else {
        color = Gl::MakeTexture(GL_TEXTURE_2D);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, newSize.x, newSize.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *color, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("a picture of {} by {} pixels cannot be drawn", newSize.x, newSize.y);
    // Noted only once the framebuffer is complete, so after a failure the next call tries again.
    size = newSize;
    samples = newSamples;
    return *framebuffer;
}

}  // namespace Platform
