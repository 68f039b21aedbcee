/*
 * Swaps fog and camera background when the camera goes under water, and back when it comes out.
 * Each frame compares the water's height with the camera's, and the switches act on a change
 * alone.
 */
#include "weapons/screen/UnderwaterEffect.h"

#include "foundation/quality/QualityManager.h"
#include "platform/render/Environment.h"
#include "weapons/GameCamera.h"

namespace Game::GlobalComponent {
namespace {

constexpr float LeastImmersion = 0.1f;  // m
constexpr float ClearShare = 0.25f;     // of the sight, without any murk

}  // namespace

void UnderwaterEffect::Describe(Fields<UnderwaterEffect>& fields) {
    fields.Add("FogColor", &UnderwaterEffect::FogColor);
    fields.Add("FogStartDistance", &UnderwaterEffect::FogStartDistance);
    fields.Watch("depth", &UnderwaterEffect::depth);
    fields.Watch("effectEnabled", &UnderwaterEffect::effectEnabled);
}

void UnderwaterEffect::OnCreated() {
    ReplaceInstance();
    // Kept for the way back, so it must be read before the fog is first recoloured.
    noramalColor = Environment::Current().FogColor;
}

void UnderwaterEffect::OnFrame() {
    // Depth is a height in the world: a camera at y = 2 is under water from a depth of 2.1.
    if (depth >= GameCamera()->Position().y + LeastImmersion) return EnableEffect();
    DisableEffect();
    // Forgotten once the camera is out, so the depth must be set again before the effect can
    // return.
    depth = NoWater;
}

void UnderwaterEffect::EnableEffect() {
    if (std::exchange(effectEnabled, true)) return;
    Atmosphere& air = Environment::Current();
    air.FogEnd = FogStartDistance;
    // A distance of 40 gives fog from 10 to 40 m.
    air.FogStart = FogStartDistance * ClearShare;
    air.FogColor = FogColor;
    GameCamera()->Clear = Camera::Clearing::Solid;
    GameCamera()->Background = FogColor;
}

void UnderwaterEffect::DisableEffect() {
    if (!std::exchange(effectEnabled, false)) return;
    Environment::Current().FogColor = noramalColor;
    QualityManager::ChangeFog(/*disable=*/false);
    GameCamera()->Clear = Camera::Clearing::Sky;
}

}  // namespace Game::GlobalComponent
