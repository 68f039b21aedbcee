#include "platform/render/detail/SkyPass.h"

namespace Platform {
namespace {

constexpr int CloudCount = 36;  ///< as many as Clouds.glsl has places for

}  // namespace

SkyPass::SkyPass() : noVertices(Gl::MakeVertexArray()) {}

void SkyPass::Draw(const Camera& camera, const Atmosphere& air) const {
    glBindVertexArray(*noVertices);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    const float height = std::tan(Radians(camera.FieldOfView) / 2);
    sky.Use();
    Gl::Set(raysLocation, ToMatrix({Zero, camera.Rotation()}, {height * camera.Aspect(), height, 1}));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (camera.Orthographic) return;

    // The picture's alpha says how solid each pixel still is, so clouds show through what dissolves in the distance.
    const double turned = std::fmod(air.SkyRotation + air.SkyTurnSpeed * Time::ExactNow(), 360);
    clouds.Use();
    Gl::Set(cloudsLocation, Vec4(Radians(turned), air.CloudCover, camera.FarClip * FrameValues::DissolveStart, 0));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, CloudCount * 6);
}

}  // namespace Platform
