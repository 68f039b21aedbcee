/*
 * Checks how the camera takes points to the screen and back, and which boxes it counts as in view,
 * against values worked out for a view of 90 degrees.
 */
#include "platform/render/RenderTest.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace Platform {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    Screen::Resize(400, 100);
    camera->Viewport = {{0.5f, 0}, {0.5f, 1}};
    camera->Object().SetWorldPose({{10, 0, 0}, FromEuler(0, 90, 0)});
    const Vec3 point(20, 5, -10);
    // The point is 10 ahead, 10 to the right and 5 up. In the right half of the screen, 200 by
    // 100, that is 0.75 both ways, so on the whole screen x = 200 + 0.75 * 200 = 350.
    EXPECT_THAT(camera->WorldToViewport(point), IsNear(Vec3(0.75f, 0.75f, 10), 1e-3f));
    EXPECT_THAT(camera->WorldToScreen(point), IsNear(Vec3(350, 75, 10), 1e-2f));
    EXPECT_NEAR(camera->WorldToScreen({6, 0, 0}).z, -4, 1e-3f);
    // At the camera's own position the depth is 0, by which a projection would divide.
    EXPECT_TRUE(IsFinite(camera->WorldToScreen(camera->Position())));

    for (bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point, 1e-3f));
        const Ray ray = camera->ScreenRay(onScreen);
        EXPECT_THAT(ray.At(Distance(ray.Origin, point)), IsNear(point, 1e-3f));
    }
    EXPECT_FALSE(Window::Current().IsOpen());
}

TEST_F(CameraTest, SeesWhatTouchesItsFrustum) {
    // The box at 11.5 spans x from 10.5 to 12.5 and z from 9 to 11, so it touches the frustum only
    // near its far side, where that reaches x = 11.
    const std::pair<Vec3, bool> cases[] = {{{0, 0, 50}, true},    {{11.5f, 0, 10}, true}, {{13, 0, 10}, false},
                                           {{0, -13, 10}, false}, {{0, 0, -2}, false},    {{0, 0, 102}, false}};
    for (const auto& [center, seen] : cases)
        EXPECT_EQ(camera->Sees(Bounds::Around(center, Vec3(2))), seen) << fmt::format("{}", center);
}

}  // namespace
}  // namespace Platform
