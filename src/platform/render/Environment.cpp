/*
 * Decides which atmosphere counts: that of the environment enabled last, or the renderer's default
 * while none is enabled. OnEnabled and OnDisabled keep the list whose end Current() reads.
 * Current() returns a reference, so a write through it changes that component or the default
 * itself.
 */
#include "platform/render/Environment.h"

#include "platform/render/Renderer.h"

namespace Platform {
namespace {

std::vector<Environment*> liveEnvironments;

}  // namespace

void Environment::Describe(Fields<Environment>& fields) {
    fields.Add("SunHeight", &Environment::SunHeight);
    fields.Add("SunBearing", &Environment::SunBearing);
    fields.Add("SunColor", &Environment::SunColor);
    fields.Add("SunStrength", &Environment::SunStrength);
    fields.Add("SkyLight", &Environment::SkyLight);
    fields.Add("GroundLight", &Environment::GroundLight);
    fields.Add("Zenith", &Environment::Zenith);
    fields.Add("FogColor", &Environment::FogColor);
    fields.Add("SunGlow", &Environment::SunGlow);
    fields.Add("CloudCover", &Environment::CloudCover);
    fields.Add("SkyRotation", &Environment::SkyRotation);
    fields.Add("SkyTurnSpeed", &Environment::SkyTurnSpeed);
    fields.Add("Fog", &Environment::Fog);
    fields.Add("FogStart", &Environment::FogStart);
    fields.Add("FogEnd", &Environment::FogEnd);
    fields.Add("FogStrength", &Environment::FogStrength);
    // These two ignore the environment they are given and go to Quality, so every environment
    // shows the same values.
    fields.Watch(
        "qualityLevel", [](Environment&) { return Quality::Level(); },
        [](Environment&, int level) { Quality::SetLevel(level); });
    fields.Watch(
        "shaderDetail", [](Environment&) { return Quality::ShaderDetail(); },
        [](Environment&, int detail) { Quality::SetShaderDetail(detail); });
}

Atmosphere& Environment::Current() {
    return liveEnvironments.empty() ? Renderer::Current().DefaultAtmosphere : *liveEnvironments.back();
}

void Environment::OnEnabled() {
    liveEnvironments.push_back(this);
}

void Environment::OnDisabled() {
    // The one removed need not be the last: with A, B and C enabled, disabling B leaves C in
    // force, and disabling C then brings back A.
    std::erase(liveEnvironments, this);
}

}  // namespace Platform
