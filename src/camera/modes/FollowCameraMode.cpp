/*
 * Follows a target with a filtered, sprung point and turns the view around it. Physics steps move
 * the point and measure the free room, keeping the state before the step; frames blend between the
 * two states by the time since the step. A derived mode's PostUpdate calls TakeInput first, since
 * that rebuilds `view`, then AimAt and whatever turns `view` further, and places the camera last.
 * IsHeldBehind and HasRested count time down as they are called, so each is meant for one call a
 * frame.
 */
#include "camera/modes/FollowCameraMode.h"

#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "platform/render/Camera.h"

namespace Game::Character {

namespace {

constexpr float ResetHoldTime = 0.1f;     // s behind the target after the reset input
constexpr float StillTurning = 0.1f;      // s after look input
constexpr float KilometresAnHour = 3.6f;  // in 1 m/s
constexpr float KeepsTurningAt = 0.1f;    // of the speed at which it starts to
constexpr float Aligned = 0.15f;          // degrees

}  // namespace

void FollowCameraMode::Describe(Fields<FollowCameraMode>& fields) {
    fields.Extends<CameraMode>();
    fields.Add("LerpFromLastPos", &FollowCameraMode::LerpFromLastPos);
    fields.Add("ActivationTime", &FollowCameraMode::ActivationTime);
    fields.Add("MaxLag", &FollowCameraMode::MaxLag);
    fields.Watch("yaw", [](FollowCameraMode& self) { return DeltaAngle(0, Degrees(self.view.Yaw)); });
    // Negated to read as degrees downwards, like the limits in the configuration.
    fields.Watch("pitch", [](FollowCameraMode& self) { return -Degrees(self.view.Pitch); });
    fields.Watch("targetPos", &FollowCameraMode::targetPos);
    fields.Watch("rotationInputTimeout", &FollowCameraMode::rotationInputTimeout);
    fields.Watch("autoRotSpeed", &FollowCameraMode::autoRotSpeed);
    fields.Watch("autoCameraVelocityTurn", &FollowCameraMode::autoCameraVelocityTurn);
    fields.Watch("activateTimeout", &FollowCameraMode::activateTimeout);
    fields.Watch("resetTimeout", &FollowCameraMode::resetTimeout);
    fields.Watch("collisionDistance", &FollowCameraMode::collisionDistance);
    fields.Watch("collisionTargetDist", &FollowCameraMode::collisionTargetDist);
    fields.Watch("currCollisionTargetDist", &FollowCameraMode::currCollisionTargetDist);
    fields.Watch("collisionTargetVelocity", &FollowCameraMode::collisionTargetVelocity);
}

void FollowCameraMode::Init() {
    CameraMode::Init();
    // Otherwise the point stays where the last activation left it and travels to the target from
    // there.
    if (LerpFromLastPos) targetPos = TargetPosition();
    lastTargetPos = TargetPosition();
    // Only the history is filled. The value follows in FixedStepUpdate, which adds a sample before
    // FollowGoal reads it.
    targetFilter.Reset(TargetPosition());
    springVelocity = Zero;
    resetTimeout = 0;
    // Both ends of the blend are now equal, so frames before the first step show no state from an
    // earlier activation.
    beforeStep = {targetPos, targetDistance, currCollisionTargetDist};
}

void FollowCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
}

void FollowCameraMode::FixedStepUpdate() {
    // Has to come before the changes below, as frames blend from this state to the new one.
    beforeStep = {targetPos, targetDistance, currCollisionTargetDist};
    stepTime = Time::ExactNow();
    targetFilter.AddSample(TargetPosition());
    UpdateCollision();
    targetPos = SmoothDamp(targetPos, FollowGoal(), springVelocity, config->GetFloat("Spring"));
}

void FollowCameraMode::UpdateCollision() {
    const float wanted = WantedDistance();
    CameraCollision::Room room =
        collision->ProcessCollision(WithinLag(targetPos) + GetOffsetPos(), GetTargetHeadPos(), ViewDirection(), wanted);
    // The look point slides to the head in step with the lost distance: with 1 m free of 4 m
    // wanted, the share is at most 0.25. A wanted distance of zero has no such ratio.
    if (wanted > 0) room.Target = std::min(room.Target, room.Distance / wanted);
    collisionDistance = room.Distance;
    collisionTargetDist = room.Target;
    ApproachDistance(room.Distance);

    const bool closing = room.Target < currCollisionTargetDist;
    currCollisionTargetDist = SmoothDamp(currCollisionTargetDist, room.Target, collisionTargetVelocity,
                                         closing ? collision->GetTargetClipSpeed() : collision->GetReturnTargetSpeed());
}

// With a dead zone of (2, 1) the radius is 1 at a yaw of 0 and 2 at 90 degrees, as seen from the
// camera. A target 5 m away at 90 degrees moves the goal by 3 m, which leaves it on the edge.
Vec3 FollowCameraMode::FollowGoal() const {
    const Vec2 deadZone = config->GetVector2("DeadZone");
    if (deadZone == Vec2()) return targetFilter.GetValue();

    // The nearest point that brings the target back onto an ellipse around it.
    const Vec3 away = targetFilter.GetValue() - targetPos;
    // Within the smaller half-axis the target is inside the ellipse at any angle. This also
    // catches a zero offset, which has no direction to normalize.
    if (Length(away) <= std::min(deadZone.x, deadZone.y)) return targetPos;
    const float angle = ToSpherical(viewCamera->Object().ToLocalDirection(away)).Yaw;
    const float radius = Length(Vec2(deadZone.x * std::sin(angle), deadZone.y * std::cos(angle)));
    return targetPos + Normalized(away) * std::max(Length(away) - radius, 0.f);
}

bool FollowCameraMode::FollowsRigidly() const {
    return config->GetFloat("Spring") <= 0 && config->GetVector2("DeadZone") == Vec2();
}

float FollowCameraMode::WantedDistance() const {
    return config->GetFloat("Distance");
}

// With a MaxLag of 3, a point 5 m from the target is pulled in to 3 m on the same line.
Vec3 FollowCameraMode::WithinLag(Vec3 point) const {
    return TargetPosition() + ClampLength(point - TargetPosition(), MaxLag);
}

float FollowCameraMode::StepShare() const {
    // Subtracted as doubles, so a long running time costs no precision. For steps of 0.02 s, a
    // frame 0.005 s after one gets 0.25; the clamp holds the new state if the next step is late.
    return Clamp01(static_cast<float>(Time::ExactNow() - stepTime) / Time::StepLength);
}

Vec3 FollowCameraMode::ShownTargetPos() const {
    // The limit comes after the blend, so it holds against the target's position in this very
    // frame.
    return WithinLag(Lerp(beforeStep.TargetPos, targetPos, StepShare()));
}

float FollowCameraMode::ShownDistance() const {
    return Lerp(beforeStep.Distance, targetDistance, StepShare());
}

void FollowCameraMode::TakeInput(Vec2 look) {
    // Input that stays on renews the hold in each frame.
    if (inputManager->GetInput(InputType::Reset, false)) activateTimeout = ResetHoldTime;
    viewCamera->FieldOfView = config->GetFloat("FOV");

    rotationInput = look != Vec2();
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Time::Delta();
    // Taken anew from the camera's rotation, so turns made after the last TakeInput are carried
    // on.
    view = ToSpherical(ViewDirection());
    view.Yaw += look.x * config->GetFloat("RotationSpeedX");
    view.Pitch += look.y * config->GetFloat("RotationSpeedY");
    LimitPitch(view);
}

// Limits of -20 and 60 allow pitches from -60 to 20 degrees. The negation swaps them, so
// RotationYMax is the lower bound.
void FollowCameraMode::LimitPitch(Spherical& angles) const {
    // The limits are degrees downwards.
    angles.Pitch =
        Clamp(angles.Pitch, -Radians(config->GetFloat("RotationYMax")), -Radians(config->GetFloat("RotationYMin")));
}

// A share of 1 looks at the followed point with its offset, 0 at the head, 0.5 halfway between.
void FollowCameraMode::AimAt(Vec3 followed) {
    const float freeShare = Lerp(beforeStep.FreeShare, currCollisionTargetDist, StepShare());
    cameraTarget = Lerp(GetTargetHeadPos(), followed + GetOffsetPos(), freeShare);
}

bool FollowCameraMode::IsHeldBehind() {
    // Look input waits: the hold is short, and a mode that has just begun is seen from behind, whatever the hand does.
    activateTimeout -= Time::Delta();
    return activateTimeout > 0;
}

bool FollowCameraMode::HasRested(float wait) {
    // The wait is renewed until look input is 0.1 s old and only then runs down, so a wait of 2 s
    // ends about 2.1 s after the last input.
    resetTimeout = rotationInputTimeout < StillTurning ? wait : resetTimeout - Time::Delta();
    return resetTimeout <= 0;
}

float FollowCameraMode::TargetYaw() const {
    return Target ? ToSpherical(Target->Forward()).Yaw : view.Yaw;
}

void FollowCameraMode::AutoReturn(Vec3 targetVelocity) {
    if (!HasRested(config->GetFloat("AutoResetTimeout"))) {
        autoCameraVelocityTurn = false;
        return;
    }
    // Two thresholds keep the turn from flickering: with a WhenRotateSpeed of 20 it starts above
    // 20 km/h and goes on until the speed is down to 2 km/h.
    const float threshold = config->GetFloat("WhenRotateSpeed") * (autoCameraVelocityTurn ? KeepsTurningAt : 1);
    autoCameraVelocityTurn = Length(targetVelocity) * KilometresAnHour > threshold;
    // Below the threshold the speed starts from its minimum in each frame, so the swing does not
    // build up.
    if (!autoCameraVelocityTurn) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");

    // Purely vertical motion has no yaw, so the present one is kept.
    const bool hasHeading = autoCameraVelocityTurn && VectorXZ(targetVelocity) != Zero;
    const Vec3 wanted = ToCartesian(MotionView(hasHeading ? ToSpherical(targetVelocity).Yaw : view.Yaw));
    const Vec3 current = ToCartesian(view);
    const float remaining = Angle(current, wanted);
    if (remaining < Aligned) {
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
        return;
    }
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    // Grows by the factor AutoTurnAcceleration a frame: from 10 with a factor of 1.1 to 11, then
    // 12.1, up to AutoTurnMaxSpeed or the degrees that remain. It does not fall below its last
    // value on the way, only through the resets to AutoTurnMinSpeed.
    autoRotSpeed = Clamp(remaining, autoRotSpeed, fastest);
    view = ToSpherical(RotateTowards(current, wanted, autoRotSpeed * Time::Delta()));
}

}  // namespace Game::Character
