/*
 * Fades the materials of reported objects and gives them their alpha back once the reports stop.
 * UpdateObject only keeps the list: it adds a material with its present alpha, or restarts the
 * clock of one already listed. OnFrame then moves each listed alpha and drops an entry once it is
 * restored, so a material stays faded only while reports come within FadeoutTimerMax of each
 * other.
 */
#include "camera/collision/TransparencyManager.h"

#include "camera/collision/IgnoreCollision.h"
#include "camera/utils/CameraInstance.h"
#include "camera/utils/CameraMath.h"
#include "platform/render/MeshRenderer.h"

namespace Game::Character {

namespace {

constexpr float FadeoutTimerMax = 0.1f;  // s without a report before it fades back
constexpr float Restored = 0.004f;       // of alpha: less than one step of 8 bits

}  // namespace

void TransparencyManager::Describe(Fields<TransparencyManager>& fields) {
    fields.Add("TransparencyMax", &TransparencyManager::TransparencyMax);
    fields.Add("TransparencyFadeIn", &TransparencyManager::TransparencyFadeIn);
    fields.Add("TransparencyFadeOut", &TransparencyManager::TransparencyFadeOut);
    fields.Watch("fading", [](TransparencyManager& self) { return static_cast<int>(self.fades.size()); });
}

Ref<TransparencyManager> TransparencyManager::Instance() {
    return IfAny() ? IfAny() : CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
}

void TransparencyManager::OnCreated() {
    ReplaceInstance();
}

void TransparencyManager::UpdateObject(const SceneObject& obstacle) {
    const Ref<MeshRenderer> renderer = obstacle.Get<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh()) return;
    // Every part of it, or a lamp's glass would stay hanging in the air over a faded post.
    for (int section = 0; section < std::ssize(renderer->SharedMesh()->Sections); ++section) {
        const Asset<Material> material = renderer->SharedMaterial(section);
        if (!material) continue;
        // An entry still on its way back is picked up with its first alpha. Added afresh at, say,
        // 0.7 on the way from 0.5 to 1, it would take 0.7 for the original and stay there.
        if (const auto known = std::ranges::find(fades, material, &Fade::Faded); known != fades.end()) {
            known->Unreported = 0;
        } else {
            fades.push_back({material, material->Tint.A});
        }
    }
}

void TransparencyManager::OnFrame() {
    for (auto fade = fades.begin(); fade != fades.end();) fade = Advance(*fade) ? fade + 1 : fades.erase(fade);
}

bool TransparencyManager::Advance(Fade& fade) const {
    float& alpha = fade.Faded->Tint.A;
    fade.Unreported += Time::Delta();
    if (fade.Unreported <= FadeoutTimerMax) {
        alpha = SmoothDamp(alpha, TransparencyMax, fade.Velocity, TransparencyFadeIn);
        return true;
    }
    alpha = SmoothDamp(alpha, fade.OriginalAlpha, fade.Velocity, TransparencyFadeOut);
    if (std::abs(alpha - fade.OriginalAlpha) > Restored) return true;
    // Set exactly before the entry goes, or the small rest would become the original alpha of the
    // next fade.
    alpha = fade.OriginalAlpha;
    return false;
}

void TransparentCollision::OnCreated() {
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh()) return;
    // UpdateObject fades every section, so one left out here would still fade on other objects
    // that share its material.
    for (int section = 0; section < std::ssize(renderer->SharedMesh()->Sections); ++section)
        renderer->OwnMaterial(section);
}

void TransparencyManager::OnDisabled() {
    // At once, since the smooth way back needs further frames.
    for (const Fade& fade : fades) fade.Faded->Tint.A = fade.OriginalAlpha;
    fades.clear();
}

}  // namespace Game::Character
