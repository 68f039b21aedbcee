#include "platform/render/detail/FrameValues.h"

namespace Platform {
namespace {

/// The scale and offset that take `start` to 0 and `end` to 1.
Vec2 Ramp(float start, float end) {
    constexpr float Shortest = 0.01f;
    return Vec2(1, -start) / std::max(end - start, Shortest);
}

/// The shaders treat a colour as the square root of its light.
Vec4 LightOf(Color color, float strength = 1) {
    return color.ToVec4() * color.ToVec4() * strength;
}

}  // namespace

FrameValues FrameValues::For(const Camera& camera, const Atmosphere& air) {
    constexpr double TimeWrap = 3600;  // s; keeps a float precise enough for waves
    FrameValues values{
        .WorldToClip = camera.WorldToClip(),
        .EyeToShadow = Mat4(0),
        .Eye = Vec4(camera.Position(), std::fmod(Time::ExactNow(), TimeWrap)),
        .TowardsSun = Vec4(air.TowardsSun(), 0),
        .SunLight = LightOf(air.SunColor, air.SunStrength),
        .SkyLight = LightOf(air.SkyLight),
        .GroundLight = LightOf(air.GroundLight),
        .Horizon = air.FogColor.WithAlpha(air.FogStrength).ToVec4(),
        .Zenith = air.Zenith.ToVec4(),
        .SunGlow = air.SunGlow.ToVec4(),
    };
    if (camera.Clear == Camera::Clearing::Solid)
        values.Horizon = values.Zenith = values.SunGlow = camera.Background.WithAlpha(1).ToVec4();
    if (!camera.Orthographic) {
        values.HazeRamps = {air.Fog ? Ramp(air.FogStart, air.FogEnd) : Vec2(),
                            Ramp(camera.FarClip * DissolveStart, camera.FarClip * DissolveEnd)};
    }
    return values;
}

}  // namespace Platform
