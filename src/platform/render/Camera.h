#pragma once

#include "platform/render/Frustum.h"
#include "platform/render/Shader.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A shader through which a camera's whole picture passes. It samples `Source` at `uv`.
struct ScreenPass {
    Asset<Shader> Filter;                  ///< none for no pass
    OrderedMap<std::string, Vec4> Values;  ///< its uniforms, each a vec4

    static void Describe(Fields<ScreenPass>& fields);
};

/// Shows the world as seen along its object's z axis. Screen points are pixels from the bottom left; viewport points
/// run from 0 to 1 across the camera's own rectangle. In both, z is metres in front of the camera, negative behind.
class Camera final : public Component {
public:
    enum class Clearing {
        Sky,
        Solid,
        DepthOnly,  ///< draws over what the cameras before it have drawn
    };

    bool Orthographic = false;
    float FieldOfView = 60;      ///< degrees, from bottom to top
    float OrthographicSize = 5;  ///< m, half the height
    float NearClip = 0.3f;       ///< m
    float FarClip = 1000;        ///< m
    LayerMask VisibleLayers = LayerMask::All();
    float Depth = 0;                ///< cameras draw from the lowest to the highest
    Rect Viewport{{0, 0}, {1, 1}};  ///< as a share of the screen
    Clearing Clear = Clearing::Sky;
    Color Background = Black;
    ScreenPass Pass;

    static void Describe(Fields<Camera>& fields);

    /// The live camera tagged "MainCamera"; failing that, the perspective one that draws first.
    static Ref<Camera> Main();
    /// The live ones, in the order in which they were enabled. No game code may run while they are walked.
    static std::span<Camera* const> All();

    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Both start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    /// For many tests in a row.
    Frustum ViewFrustum() const { return Frustum(WorldToClip()); }
    bool Sees(const Bounds& box) const { return ViewFrustum().Touches(box); }

    Mat4 WorldToClip() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Half the width and height of the view, `distance` metres ahead.
    Vec2 HalfExtent(float distance) const;
    Vec2 ScreenToViewport(Vec2 point) const;
};

}  // namespace Platform
