#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The sun, the sky and the air.
struct Atmosphere {
    float SunHeight = 47;    ///< degrees above the horizon
    float SunBearing = 215;  ///< degrees of yaw towards it
    Color SunColor = Color::Hex(0xffedcc);
    float SunStrength = 0.74f;
    Color SkyLight = Color::Hex(0xaebfe2);     ///< what reaches faces that look up, in the shade
    Color GroundLight = Color::Hex(0xb0a6a6);  ///< and those that look down

    Color Zenith = Color::Hex(0x3d8be0);
    /// The sky at the horizon, and so the colour of fog. Distant things melt into the sky behind them.
    Color FogColor = Color::Hex(0xcde6f4);
    Color SunGlow = Color::Hex(0xfff2d6);
    float CloudCover = 0.7f;  ///< 0..1
    float SkyRotation = 0;    ///< degrees
    float SkyTurnSpeed = 0;   ///< degrees per second of game time, on top of that

    bool Fog = false;
    float FogStart = 0;  ///< m
    float FogEnd = 300;  ///< m
    /// How much the fog hides from its end onwards, under the open sky. It hides everything for a camera that clears
    /// to a colour.
    float FogStrength = 0.5f;

    Vec3 TowardsSun() const { return FromEuler(-SunHeight, SunBearing, 0) * Forward; }
};

/// Sets a scene's atmosphere. Of several, the one enabled last counts.
class Environment final : public Component, public Atmosphere {
public:
    static void Describe(Fields<Environment>& fields);

    /// To read or to change. Without a live component, it is the renderer's own.
    static Atmosphere& Current();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Platform
