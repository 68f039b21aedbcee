/*
 * Picks a target for the auto-aim on a timer and draws the crosshair toward it frame by frame.
 * SlowUpdate sets AutoAimTarget, UpdateCrosshair turns it into the goal crosshairImagePosition,
 * and OnFrame lets ropeAimPosition follow that goal and puts the image there while auto-aim is on.
 * Camera shots go through the place where the image stands, so moving it is what bends the aim.
 * The search looks through the rest position instead, so a crosshair already drawn aside does not
 * influence the next choice.
 */
#include "weapons/aiming/TargetManager.h"

#include "foundation/profile/BaseProfile.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "player/entity/HitEntity.h"
#include "weapons/GameCamera.h"

namespace Game::Character {
namespace {

constexpr Color OnTargetColor{1, 0, 0, 1};

}  // namespace

void TargetManager::Describe(Fields<TargetManager>& fields) {
    fields.Add("AimingLayerMask", &TargetManager::AimingLayerMask);
    fields.Add("ShootingLayerMask", &TargetManager::ShootingLayerMask);
    fields.Add("CrosshairImage", &TargetManager::CrosshairImage);
    fields.Add("CrosshairColor", &TargetManager::CrosshairColor);
    fields.Add("CrosshairStart", &TargetManager::CrosshairStart);
    fields.Add("autoAimPositioningSpeed", &TargetManager::autoAimPositioningSpeed);
    fields.Add("aimingUpdateRate", &TargetManager::aimingUpdateRate);
    fields.Add("AutoAimToggle", &TargetManager::AutoAimToggle);
    fields.Add("Camera", &TargetManager::Camera);
    fields.Add("HumanoidWeaponHoldPosition", &TargetManager::HumanoidWeaponHoldPosition);
    fields.Watch("UseAutoAim", &TargetManager::UseAutoAim);
    fields.Watch("AutoAimTarget", &TargetManager::AutoAimTarget);
    fields.Watch("HideCrosshair", &TargetManager::HideCrosshair);
    fields.Method("SetAutoAim", &TargetManager::SetAutoAim);
    fields.Method("ChangeAutoAim", &TargetManager::ChangeAutoAim);
}

void TargetManager::OnStart() {
    if (!Camera) Camera = GameCamera();
    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    if (!HasCrosshair()) return;

    // Both start at rest, so that the first frames do not drag the crosshair in from elsewhere.
    ropeAimPosition = crosshairImagePosition = RestPosition();
    CallEvery(aimingUpdateRate, 0, &TargetManager::SlowUpdate);
    LoadAutoAim();
}

// The auto-aim

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(AutoAimKey, true);
    if (AutoAimToggle) AutoAimToggle->SetOn(UseAutoAim);
}

void TargetManager::SaveAutoAim() const {
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

void TargetManager::ChangeAutoAim() {
    if (!HasCrosshair()) return;
    UseAutoAim = !UseAutoAim;
    if (AutoAimToggle) AutoAimToggle->SetOn(UseAutoAim);
    // Once auto-aim is off, OnFrame no longer moves the image, which would stay wherever the last
    // target had drawn it.
    PlaceCrosshair(RestPosition());
    SaveAutoAim();
}

void TargetManager::SetAutoAim(bool on) {
    // ChangeAutoAim flips the setting, so calling it for an equal value would undo it. It also
    // changes UseAutoAim before it sets the toggle, so a toggle that reported back through here
    // would stop at this test.
    if (on != UseAutoAim) ChangeAutoAim();
}

void TargetManager::SlowUpdate() {
    // Cleared first, so that each early return below leaves no target.
    AutoAimTarget = nullptr;
    if (!IsEnabled()) return;
    const std::optional<RayHit> hit = LookThrough(RestPosition(), AimingLayerMask);
    if (!hit) return;
    // For a collider with a rigid body, the entity is sought on the body's object, not on the
    // collider's own.
    const Ref<HitEntity> entity = hit->Body ? hit->Body->Get<HitEntity>() : hit->Collider->Get<HitEntity>();
    if (!entity || entity->Dead) return;
    AutoAimTarget = entity->Object();
    autoAimOffset = entity->NpcShootVectorOffset;
}

Vec3 TargetManager::TargetLocalOffset() const {
    // Turned on each call, so the aim point follows the target's rotation between two searches.
    return AutoAimTarget ? AutoAimTarget->ToWorldDirection(autoAimOffset) : Zero;
}

/// The hero shares his layer with those he aims at, so no mask can leave him out.
std::optional<RayHit> TargetManager::LookThrough(Vec2 pixel, QueryFilter filter) const {
    const Ray ray = Camera->ScreenRay(pixel);
    Physics::RaycastAll(sighted, ray.Origin, ray.Direction, Camera->FarClip, filter);
    // The first hit that is not the player's wins, so this relies on the nearest coming first. A
    // hit without an entity, such as a wall, is returned too, and so hides whoever stands behind
    // it.
    for (const RayHit& hit : sighted) {
        const Ref<HitEntity> entity = hit.Collider->GetInParents<HitEntity>();
        if (!entity || entity->Faction != Faction::Player) return hit;
    }
    return std::nullopt;
}

// The crosshair

void TargetManager::OnFrame() {
    if (!HasCrosshair()) return;
    // One that went back to the pool would lead the aim to the origin.
    if (AutoAimTarget && !AutoAimTarget->IsActive()) AutoAimTarget = nullptr;

    // Covers a share of the remaining way, so it slows down as it gets near: at a speed of 5 and a
    // frame of 0.02 s, a tenth. The goal is the one that UpdateCrosshair set in the previous
    // frame.
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * Time::Delta());
    if (UseAutoAim) PlaceCrosshair(ropeAimPosition);
    UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    CrosshairImage->SetEnabled(!HideCrosshair);
    if (HideCrosshair) return;

    CrosshairImage->Color = AutoAimTarget && ColorCrosshair && UseAutoAim ? OnTargetColor : CrosshairColor;
    // Rest is the goal unless a target replaces it below, so losing the target sends the crosshair
    // back.
    crosshairImagePosition = RestPosition();
    if (!AutoAimTarget || !MoveCrosshair) return;
    const Vec3 onScreen = Camera->WorldToScreen(AutoAimTarget->Position() + TargetLocalOffset());
    // A point behind the camera has no meaningful place on the screen, so the goal stays at rest.
    if (onScreen.z > 0) crosshairImagePosition = Vec2(onScreen);
}

void TargetManager::PlaceCrosshair(Vec2 pixel) {
    if (pixel != CurrCrosshairPosition()) CrosshairImage->Object().SetPosition({pixel, 0});
}

Vec2 TargetManager::RestPosition() const {
    return CrosshairStart ? Vec2(CrosshairStart->Position()) : Camera->PixelRect().Center();
}

Vec2 TargetManager::CurrCrosshairPosition() const {
    // Without an image, shots still have an aim: the rest position, which falls back to the middle
    // of the view.
    return CrosshairImage ? Vec2(CrosshairImage->Position()) : RestPosition();
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    return Camera->ScreenRay(RestPosition());
}

}  // namespace Game::Character
