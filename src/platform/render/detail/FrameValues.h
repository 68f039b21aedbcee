#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/detail/Program.h"

namespace Platform {

/// What every shader knows about the camera and the atmosphere: the block of this name in shaders/Frame.glsl, which
/// explains each member.
struct FrameValues {
    Mat4 WorldToClip;
    Mat4 EyeToShadow;
    Vec4 NearToFarShadow;
    Vec4 Eye;
    Vec4 TowardsSun;
    Vec4 SunLight;
    Vec4 SkyLight;
    Vec4 GroundLight;
    glm::uvec4 SkyBits;
    glm::uvec4 HazeBits;

    /// With no shadows anywhere.
    static FrameValues For(const Camera& camera, const Atmosphere& air);

    /// The share of a camera's far clip distance at which things begin to dissolve, and by which they are gone.
    static constexpr float DissolveStart = 0.78f, DissolveEnd = 0.99f;
};

/// Holds the values on the GPU, where every program that declares the block finds them.
class FrameBlock {
public:
    void Set(const FrameValues& values) {
        buffer.Fill(std::span(&values, 1));
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.Name());
    }

private:
    Gl::Buffer buffer{GL_UNIFORM_BUFFER};
};

}  // namespace Platform
