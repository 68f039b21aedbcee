#include "platform/render/detail/FrameValues.h"

#include <glm/gtc/packing.hpp>

namespace Platform {
namespace {

constexpr float DissolveStartInMist = 0.55f;  ///< of the far clip distance

/// The scale and offset that take `start` to 0 and `end` to 1, packed.
std::uint32_t Ramp(float start, float end) {
    constexpr float Shortest = 0.5f;  // m; keeps the offset within the range of a half
    return glm::packHalf2x16(Vec2(1, -start) / std::max(end - start, Shortest));
}

glm::uvec4 PackSky(Color horizon, Color zenith, Color sunGlow, Vec3 towardsSun) {
    return {glm::packUnorm4x8(horizon.ToVec4()), glm::packUnorm4x8(zenith.ToVec4()),
            glm::packUnorm4x8(sunGlow.ToVec4()), glm::packUnorm3x10_1x2(Vec4(towardsSun / 2.f + 0.5f, 0))};
}

/// The shaders treat a colour as the square root of its light.
Vec4 LightOf(Color color, float strength = 1) {
    return color.ToVec4() * color.ToVec4() * strength;
}

/// 1 for a view as short as a street, down to 0 for one that takes in the skyline. Against a blue sky with clouds, a
/// near wall that fades looks like glass; against a pale and empty one, it stands in mist.
float MistFor(float farClip) {
    constexpr float Thickest = 100, Clear = 250;  // m
    return Clamp01((Clear - farClip) / (Clear - Thickest));
}

}  // namespace

FrameValues FrameValues::For(const Camera& camera, const Atmosphere& air) {
    constexpr double TimeWrap = 3600;  // s; keeps a float precise enough for waves
    const float mist = camera.Orthographic ? 0 : MistFor(camera.FarClip);
    FrameValues values{
        .WorldToClip = camera.WorldToClip(),
        .EyeToShadow = Mat4(0),
        .Eye = Vec4(camera.Position(), std::fmod(Time::ExactNow(), TimeWrap)),
        .TowardsSun = Vec4(air.TowardsSun(), 0),
        .SunLight = LightOf(air.SunColor, air.SunStrength),
        .SkyLight = LightOf(air.SkyLight),
        .GroundLight = LightOf(air.GroundLight),
        .SkyBits =
            PackSky(air.FogColor.WithAlpha(air.FogStrength), air.Zenith.WithAlpha(mist), air.SunGlow, air.TowardsSun()),
    };
    if (camera.Clear == Camera::Clearing::Solid) {
        const Color plain = camera.Background.WithAlpha(1);
        values.SkyBits = PackSky(plain, plain, plain, air.TowardsSun());
    }
    if (!camera.Orthographic) {
        if (air.Fog) values.HazeBits.x = Ramp(air.FogStart, air.FogEnd);
        values.HazeBits.y =
            Ramp(camera.FarClip * Lerp(DissolveStart, DissolveStartInMist, mist), camera.FarClip * DissolveEnd);
    }
    return values;
}

}  // namespace Platform
