/*
 * Places the camera on foot: the player's look input turns it, and running and rest bring it back
 * behind the hero. PostUpdate changes `view` in turn by input, sideways run, pitch return and the
 * hold behind the target, then places the camera with the delayed return applied. Auto-aim comes
 * last, because it turns the camera that has just been placed. Those late turns are not written to
 * `view`; the next TakeInput reads the view direction anew.
 */
#include "camera/modes/ThirdPersonCameraModeBIG.h"

#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "platform/render/Camera.h"
#include "weapons/aiming/TargetManager.h"

namespace Game::Character {

namespace {

constexpr float LongestMove = 5;        // m in a frame
constexpr float Standing = 0.1f;        // m/s
constexpr float TurnPerMetre = 0.2f;    // radians, at a "FollowCoef" of 1
constexpr float ReturnRate = 10;        // per second, at an AutoResetSpeed of 1
constexpr float ReturnedWithin = 0.1f;  // radians

// Compared as wrapped angles: 3.1 and -3.1 radians are 6.2 apart as numbers but only about 0.08 on
// the circle, hence close.
bool IsClose(float angle, float other) {
    return std::abs(DeltaAngle(Degrees(angle), Degrees(other))) < Degrees(ReturnedWithin);
}

}  // namespace

void ThirdPersonCameraModeBIG::Describe(Fields<ThirdPersonCameraModeBIG>& fields) {
    fields.Extends<FollowCameraMode>();
    fields.Add("AutoReset", &ThirdPersonCameraModeBIG::AutoReset);
    fields.Add("AutoResetTimeout", &ThirdPersonCameraModeBIG::AutoResetTimeout);
    fields.Add("AutoResetSpeed", &ThirdPersonCameraModeBIG::AutoResetSpeed);
    fields.Add("AutoAimSensitivity", &ThirdPersonCameraModeBIG::AutoAimSensitivity);
    fields.Add("AutoAimDuration", &ThirdPersonCameraModeBIG::AutoAimDuration);
    fields.Watch("hasRotated", &ThirdPersonCameraModeBIG::hasRotated);
}

void ThirdPersonCameraModeBIG::PostUpdate() {
    TakeInput(inputManager->GetInput(InputType::Rotate, Vec2()));
    // Stays set after the input ends, until AutoReturn has brought the view back.
    hasRotated |= rotationInput;

    const Vec3 followed = ShownTargetPos();
    // The cap keeps a teleport from whirling the camera: a jump of 50 m counts as 5 m.
    const float speed = std::min(Length(Flat(followed - lastTargetPos)), LongestMove) / Time::Delta();
    lastTargetPos = followed;
    TurnWithSidewaysRun(speed);
    AimAt(followed);
    ReturnPitch(speed);
    if (IsHeldBehind()) view = BehindTarget();
    PlaceCamera(AutoReturn(ToCartesian(view)), ShownDistance());
    AutoAim();
}

// Speed times frame time is the way covered, so the turn depends on metres and not on the frame
// rate. With the stick fully sideways, 0.1 m and a FollowCoef of 1 give 0.02 radians. Normalizing
// leaves the stick's direction but not its strength.
void ThirdPersonCameraModeBIG::TurnWithSidewaysRun(float speed) {
    const float sideways = Normalized(inputManager->GetInput(InputType::Move, Vec2())).x;
    const float turn = sideways * speed * Time::Delta() * TurnPerMetre * config->GetFloat("FollowCoef");
    // No turn during look input; the effect then fades in over one second.
    view.Yaw += turn * Clamp01(rotationInputTimeout);
}

void ThirdPersonCameraModeBIG::ReturnPitch(float speed) {
    if (rotationInput || speed <= Standing) return;
    const float share = Clamp01(speed * Time::Delta() * config->GetFloat("AutoYRotation"));
    // Only the pitch returns here, by a share that grows with the way covered. The yaw is left to
    // AutoReturn.
    view.Pitch = Lerp(view.Pitch, BehindTarget().Pitch, share * Clamp01(rotationInputTimeout));
}

Spherical ThirdPersonCameraModeBIG::BehindTarget() const {
    return {TargetYaw(), -Radians(config->GetFloat("DefaultYRotation"))};
}

Vec3 ThirdPersonCameraModeBIG::AutoReturn(Vec3 direction) {
    // HasRested stands before hasRotated so that its countdown runs in each frame while AutoReset
    // is on.
    if (!AutoReset || !HasRested(AutoResetTimeout) || !hasRotated) return direction;
    // He steers by the view, so chasing him while he runs toward it or across it would send both round in circles.
    const Vec2 stick = inputManager->GetInput(InputType::Move, Vec2());
    // A stick at rest (0, 0) or forward (0, 1) passes; back (0, -1) and sideways (1, 0) do not.
    if (std::abs(stick.x) > stick.y) return direction;

    const Spherical wanted = BehindTarget();
    // Once both angles are within 0.1 radians the return ends, and it takes new look input to
    // start another.
    hasRotated = !IsClose(wanted.Yaw, view.Yaw) || !IsClose(wanted.Pitch, view.Pitch);

    // By angles, because the shortest way round from facing the hero leads over his head.
    const float share = Time::Delta() * AutoResetSpeed * ReturnRate;
    return ToCartesian(
        {Radians(LerpAngle(Degrees(view.Yaw), Degrees(wanted.Yaw), share)), Lerp(view.Pitch, wanted.Pitch, share)});
}

void ThirdPersonCameraModeBIG::AutoAim() {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming || !aiming->UseAutoAim) return;
    const Ref<SceneObject> prey = aiming->AutoAimTarget;
    // An inactive target pauses the aiming: the time already spent is neither counted on nor
    // cleared.
    if (prey && !prey->IsActive()) return;

    const bool performed = currentAutoAimDuration >= AutoAimDuration;
    if (!prey || !inputManager->GetInput(InputType::Aim, false)) {
        // A finished turn is rearmed by letting go of the aim input or losing the target. One that
        // was broken off keeps its spent time and has only the rest left.
        if (performed) currentAutoAimDuration = 0;
    } else if (!performed) {
        const Vec3 toPrey = prey->Position() + aiming->TargetLocalOffset() - viewCamera->Position();
        viewCamera->Object().SetRotation(
            LookRotation(Lerp(ViewDirection(), toPrey, AutoAimSensitivity * Time::Delta())));
        // Counts only the frames that turn the camera, so after AutoAimDuration the view is the
        // player's again even while he still aims.
        currentAutoAimDuration += Time::Delta();
    }
}

}  // namespace Game::Character
