/*
 * Turns a camera's settings and its object's pose into the mappings between world, viewport and
 * screen, and keeps the list of enabled cameras. HalfExtent gives the size of the view at a
 * distance, and the viewport conversions, the rays and the clip matrix build on it. The screen
 * versions go through the viewport ones by way of PixelRect. No result is stored here, so a
 * changed field counts from the next call.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/detail/FilterPass.h"
#include "platform/system/Screen.h"

namespace Platform {
namespace {

// Changes only in OnEnabled and OnDisabled, and either may upset a span that All() gave out
// before.
std::vector<Camera*> liveCameras;

/// A wider range of depths would make distant surfaces that lie close together flicker.
constexpr float WidestDepthRatio = 6000;

}  // namespace

void ScreenPass::Describe(Fields<ScreenPass>& fields) {
    fields.Add(
        "Filter", [](ScreenPass& pass) { return pass.Filter; },
        [](ScreenPass& pass, Asset<Shader> filter) {
            FilterPass::Expect(filter);
            pass.Filter = std::move(filter);
        });
    fields.Add("Values", &ScreenPass::Values);
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("Orthographic", &Camera::Orthographic);
    fields.Add("FieldOfView", &Camera::FieldOfView);
    fields.Add("OrthographicSize", &Camera::OrthographicSize);
    fields.Add("NearClip", &Camera::NearClip);
    fields.Add("FarClip", &Camera::FarClip);
    fields.Add("VisibleLayers", &Camera::VisibleLayers);
    fields.Add("Depth", &Camera::Depth);
    fields.Add("Viewport", &Camera::Viewport);
    fields.Add("Clear", &Camera::Clear);
    fields.Add("Background", &Camera::Background);
    fields.Add("Pass", &Camera::Pass);
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : liveCameras) {
        if (camera->Object().Tag() == "MainCamera") return camera;
        // The strict comparison keeps the camera enabled first among equals: depths 2, 0, 0 give
        // the second one. Orthographic cameras count only by their tag.
        if (!camera->Orthographic && (!first || camera->Depth < first->Depth)) first = camera;
    }
    return first;
}

std::span<Camera* const> Camera::All() {
    return liveCameras;
}

void Camera::OnEnabled() {
    liveCameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(liveCameras, this);
}

Rect Camera::PixelRect() const {
    return {Viewport.Position * Screen::Size(), Viewport.Size * Screen::Size()};
}

float Camera::Aspect() const {
    // At least one pixel each way, so an empty viewport does not divide by zero.
    const Vec2 size = glm::max(PixelRect().Size, 1.f);
    return size.x / size.y;
}

Vec2 Camera::HalfExtent(float distance) const {
    // At 60 degrees and 10 m this is 10 * tan(30°), about 5.77 m. Behind a perspective camera it
    // is negative, in both directions of the conversion, so the two still undo each other.
    const float height = Orthographic ? OrthographicSize : distance * std::tan(Radians(FieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.Position) / glm::max(pixels.Size, 1.f);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Inverse(Object().WorldPose()) * point;
    const Vec2 half = HalfExtent(seen.z);
    // Half the height is 0 for a point level with a perspective camera, which then counts as the
    // middle. Otherwise, 4 m to the right where half the width is 8 m gives 4 / 8 / 2 + 0.5 =
    // 0.75.
    return {half.y != 0 ? Vec2(seen) / half / 2.f + 0.5f : Vec2(0.5f), seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.Position + Vec2(inViewport) * pixels.Size, inViewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Object().WorldPose() * Vec3((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({ScreenToViewport(point), point.z});
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays are all parallel; perspective ones fan out through the view's rectangle 1
    // m ahead.
    const Vec3 along = Orthographic ? Forward : Normalized(Vec3((point * 2.f - 1.f) * HalfExtent(1), 1));
    return {ViewportToWorld({point, NearClip}), Rotation() * along};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(ScreenToViewport(point));
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfExtent(1);
    // With FarClip at 6000 the near plane moves out to 1 m; at the default 1000 the limit is about
    // 0.17 m, so 0.3 stands.
    const float near = std::max(NearClip, FarClip / WidestDepthRatio);
    // Clip depth runs from -w to w, which the planes in Frustum count on.
    const Mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                         : glm::perspectiveLH_NO(Radians(FieldOfView), Aspect(), near, FarClip);
    return projection * ToMatrix(Inverse(Object().WorldPose()));
}

}  // namespace Platform
