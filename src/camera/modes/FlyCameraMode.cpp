#include "camera/modes/FlyCameraMode.h"

#include "camera/config/Config.h"
#include "camera/controls/Controls.h"

namespace Game::Character {

namespace {

constexpr float KilometresAnHour = 3.6f;  // in 1 m/s
constexpr float KeepsTurningAt = 0.1f;    // of the speed at which it starts to
constexpr float Aligned = 0.15f;          // degrees

}  // namespace

void FlyCameraMode::Describe(Fields<FlyCameraMode>& fields) {
    fields.Extends<FollowCameraMode>();
    fields.Watch("rollbackDistance", &FlyCameraMode::rollbackDistance);
    fields.Watch("autoRotSpeed", &FlyCameraMode::autoRotSpeed);
}

void FlyCameraMode::Init() {
    FollowCameraMode::Init();
    config->LoadDefault();
    targetVelocity = Zero;
    velocityFilter.Reset(Zero);
    velocityFilter.AddSample(Zero);
    rollbackDistance = 0;
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
}

float FlyCameraMode::WantedDistance() const {
    return FollowCameraMode::WantedDistance() + rollbackDistance;
}

Vec3 FlyCameraMode::ShownTargetPos() const {
    return FollowsRigidly() ? TargetPosition() : FollowCameraMode::ShownTargetPos();
}

void FlyCameraMode::GameUpdate() {
    FollowCameraMode::GameUpdate();
    if (FollowsRigidly()) targetPos = TargetPosition();
    if (Time::Delta() <= 0) return;
    targetVelocity = (ShownTargetPos() - lastTargetPos) / Time::Delta();
    lastTargetPos = ShownTargetPos();
    velocityFilter.AddSample(targetVelocity);
}

void FlyCameraMode::PostUpdate() {
    TakeInput(Controls::GetLook());
    if (rotationInput) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    AimAt(ShownTargetPos());
    if (IsHeldBehind()) view = AlongFlight(TargetYaw());
    if (config->GetBool("AutoReset")) AutoReturn();

    const float speed = Length(velocityFilter.GetValue());
    rollbackDistance = config->GetFloat("Distance") * Clamp01(config->GetFloat("SpeedRollback") * speed);
    PlaceCamera(ToCartesian(view), ShownDistance());
}

Spherical FlyCameraMode::AlongFlight(float yaw) const {
    // Limited, because a camera that looked straight down would lose its heading.
    Spherical angles{yaw, ToSpherical(Normalized(velocityFilter.GetValue())).Pitch};
    LimitPitch(angles);
    return angles;
}

void FlyCameraMode::AutoReturn() {
    if (!HasRested(config->GetFloat("AutoResetTimeout"))) {
        autoCameraVelocityTurn = false;
        return;
    }
    const float threshold = config->GetFloat("WhenRotateSpeed") * (autoCameraVelocityTurn ? KeepsTurningAt : 1);
    autoCameraVelocityTurn = Length(targetVelocity) * KilometresAnHour > threshold;
    if (!autoCameraVelocityTurn) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");

    const bool hasHeading = autoCameraVelocityTurn && VectorXZ(targetVelocity) != Zero;
    const Vec3 wanted = ToCartesian(AlongFlight(hasHeading ? ToSpherical(targetVelocity).Yaw : view.Yaw));
    const Vec3 current = ToCartesian(view);
    const float remaining = Angle(current, wanted);
    if (remaining < Aligned) {
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
        return;
    }
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    autoRotSpeed = Clamp(remaining, autoRotSpeed, fastest);
    view = ToSpherical(RotateTowards(current, wanted, autoRotSpeed * Time::Delta()));
}

}  // namespace Game::Character
