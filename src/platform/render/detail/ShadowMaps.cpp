#include "platform/render/detail/ShadowMaps.h"

#include "platform/render/Scenery.h"

namespace Platform {
namespace {

constexpr float HalfDepth = 400;  ///< m along the light
/// The near map's radius as a share of the shadow distance. The rest is gained by moving it ahead of the camera.
constexpr float NearRadius = 0.6f;
/// The share of the far map's radius that the camera may move before it is drawn again.
constexpr float FarSlack = 0.2f;
/// The share of that slack after which its successor is begun, so that it is ready long before it is needed.
constexpr float FarEarlyStart = 0.6f;
/// The pictures over which that successor is drawn.
constexpr int FarParts = 4;
/// m. The far map holds the levels of detail for this distance, so that it looks the same each time it is drawn.
constexpr float FarDetailDistance = 150;
/// Keep a surface from shadowing itself: in texels of slope, and in steps of depth.
constexpr float SlopeBias = 1.8f, DepthBias = 2;

}  // namespace

ShadowMaps::ShadowMaps(const QualitySettings& quality, SurfacePass& surfaces, FrameBlock& block)
    : quality(quality), surfaces(surfaces), block(block) {
    glActiveTexture(GL_TEXTURE0 + Unit);
    texture = Gl::MakeTexture(GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, quality.ShadowMapSize, quality.ShadowMapSize, 2);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    for (int layer : {NearLayer, FarLayer}) {
        framebuffers[layer] = Gl::MakeFramebuffer();
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, *texture, 0, layer);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    nextTexture = Gl::MakeTexture(GL_TEXTURE_2D);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, quality.ShadowMapSize, quality.ShadowMapSize);
    nextFramebuffer = Gl::MakeFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *nextTexture, 0);
}

ShadowMaps::Area ShadowMaps::AreaAround(Vec3 point, float radius) const {
    const float texel = 2 * radius / quality.ShadowMapSize;
    return {glm::round(Inverse(LookRotation(-towardsSun)) * point / texel) * texel, radius};
}

Mat4 ShadowMaps::WorldToClip(const Area& area) const {
    const Vec3 scale = 1.f / Vec3(area.Radius, area.Radius, HalfDepth);
    return ToMatrix({}, scale) * ToMatrix({-area.Center, Inverse(LookRotation(-towardsSun))});
}

void ShadowMaps::Update(const Camera& camera, const DrawList::View& cameraView, FrameValues& values) {
    const Vec3 eye = camera.Position();
    const bool sunMoved = std::exchange(towardsSun, Vec3(values.TowardsSun)) != Vec3(values.TowardsSun);
    if (sunMoved) farRevision = -1;
    if (Camera::Main() == &camera) UpdateFar(eye, camera.VisibleLayers, cameraView);

    const float radius = quality.ShadowDistance * NearRadius;
    const Area near = AreaAround(eye + camera.Object().Forward() * (quality.ShadowDistance - radius), radius);
    Collect(NearLayer, near, camera.VisibleLayers, cameraView, list);
    DrawArea(*framebuffers[NearLayer], near, list, 0, 1);

    values.EyeToShadow = ToMatrix({}, Vec3(0.5f)) * WorldToClip(near) * ToMatrix({eye});
    values.TowardsSun.w = 1.f / quality.ShadowMapSize;
    values.SunLight.w = 2 * radius / quality.ShadowMapSize;
    if (far.Radius > 0) {
        const Vec3 offset = (near.Center - far.Center) / Vec3(far.Radius, far.Radius, HalfDepth);
        values.NearToFarShadow = {offset / 2.f, near.Radius / far.Radius};
    }
}

void ShadowMaps::UpdateFar(Vec3 eye, LayerMask layers, const DrawList::View& cameraView) {
    const float slack = quality.FarShadowDistance * FarSlack;
    const float moved = Distance(eye, farDrawnFrom);
    // A new sun or new scenery makes the map wrong, and a jump leaves it behind: then it is drawn whole at once.
    if (farRevision != Scenery::Revision() || moved > slack) {
        nextPart = -1;
        far = AreaAround(eye, quality.FarShadowDistance * (1 + FarSlack));
        farDrawnFrom = eye;
        farRevision = Scenery::Revision();
        Collect(FarLayer, far, layers, cameraView, nextCasters);
        DrawArea(*framebuffers[FarLayer], far, nextCasters, 0, 1);
        return;
    }
    if (nextPart < 0 && moved > slack * FarEarlyStart) {
        next = AreaAround(eye, quality.FarShadowDistance * (1 + FarSlack));
        nextDrawnFrom = eye;
        nextPart = 0;
        Collect(FarLayer, next, layers, cameraView, nextCasters);
    }
    if (nextPart < 0) return;
    DrawArea(*nextFramebuffer, next, nextCasters, nextPart, FarParts);
    if (++nextPart < FarParts) return;

    nextPart = -1;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *nextFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, *framebuffers[FarLayer]);
    const int size = quality.ShadowMapSize;
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    far = next;
    farDrawnFrom = nextDrawnFrom;
}

void ShadowMaps::Collect(int layer, const Area& area, LayerMask layers, DrawList::View view, DrawList& into) {
    view.Space = Frustum(WorldToClip(area));
    view.Viewer = Vec4(towardsSun, 0);
    view.Reach = Infinity;
    view.FixedDistance = layer == FarLayer ? FarDetailDistance : 0;
    view.ForShadows = true;
    into.Begin(view);
    for (Drawable* drawable : Drawable::All()) {
        if (layers.Contains(drawable->Object().Layer()) && (layer == NearLayer || Match<Scenery>(*drawable)))
            Guarded(drawable, [&] { drawable->SubmitShadow(into); });
    }
}

void ShadowMaps::Rehearse(const DrawList& casters) {
    DrawPart(*framebuffers[NearLayer], casters, 0, 1);
}

void ShadowMaps::DrawArea(GLuint framebuffer, const Area& area, const DrawList& casters, int part, int parts) {
    block.Set(FrameValues{.WorldToClip = WorldToClip(area)});
    DrawPart(framebuffer, casters, part, parts);
}

void ShadowMaps::DrawPart(GLuint framebuffer, const DrawList& casters, int part, int parts) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, quality.ShadowMapSize, quality.ShadowMapSize);
    if (part == 0) glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay clear, so that all that lies beyond the map is lit.
    glScissor(1, 1, quality.ShadowMapSize - 2, quality.ShadowMapSize - 2);
    glPolygonOffset(SlopeBias, DepthBias);
    for (GLenum capability : {GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL}) glEnable(capability);
    surfaces.DrawShadows(casters, part, parts);
    for (GLenum capability : {GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL}) glDisable(capability);
}

}  // namespace Platform
