#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"

namespace Platform {

/// A small screen, and a camera at the origin that looks along z into blackness with a square field of 90 degrees.
class RenderTest : public EngineTest {
protected:
    static constexpr int Side = 128;  ///< pixels

    RenderTest() {
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
        Settings.Display.Width = Settings.Display.Height = Side;
        Restart();
        Quality::SetLevel(Quality::Lowest);
        Quality::SetShaderDetail(600);
        PlaceCamera();
    }

    /// Again after WriteContent, which starts the scene anew.
    void PlaceCamera() {
        camera = Build(R"({"Camera": {"FieldOfView": 90, "FarClip": 100, "Clear": "Solid"}})").Get<Camera>();
    }

    /// An unlit square that faces the camera. `material` holds more fields, each after a comma.
    SceneObject& Card(Vec3 position, float size, std::string_view tint, std::string_view material = "") {
        return Build(fmt::format(R"({{"position": {}, "scale": {}, "MeshRenderer": {{"Mesh": "Exhibits#Card",
                                     "Materials": [{{"Shading": "Unlit", "Tint": "{}" {}}}]}}}})",
                                 Data(position).ToJson(), size, tint, material));
    }

    /// The colour, in 0..1, where the picture shows a point.
    Vec3 ColorAt(const Picture& picture, Vec3 point) const {
        const Vec2 pixel = Vec2(camera->WorldToScreen(point)) * Vec2(picture.Size) / float(Side);
        return Vec3(picture.At(FloorToInt(pixel.x), picture.Size.y - 1 - FloorToInt(pixel.y))) / 255.f;
    }
    Vec3 ColorAt(Vec3 point) const { return ColorAt(Renderer::Capture(), point); }

    static auto Shows(float red, float green, float blue) { return IsNear(Vec3(red, green, blue), 0.03f); }

    Ref<Camera> camera;
};

}  // namespace Platform
