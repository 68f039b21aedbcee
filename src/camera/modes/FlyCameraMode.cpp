/*
 * Adds the velocity of the shown point to the following camera and derives both the pitch and the
 * extra distance from it. GameUpdate measures the velocity, and PostUpdate uses it to turn the
 * view and to set the rollback. The rollback is not applied directly: it raises WantedDistance, so
 * the next physics step still checks it for collision and eases toward it.
 */
#include "camera/modes/FlyCameraMode.h"

#include "camera/config/Config.h"
#include "camera/controls/Controls.h"

namespace Game::Character {

void FlyCameraMode::Describe(Fields<FlyCameraMode>& fields) {
    fields.Extends<FollowCameraMode>();
    fields.Watch("rollbackDistance", &FlyCameraMode::rollbackDistance);
}

void FlyCameraMode::Init() {
    FollowCameraMode::Init();
    config->LoadDefault();
    targetVelocity = Zero;
    velocityFilter.Reset(Zero);
    // Reset fills only the history; this sample brings the filter's value to zero too, so the
    // speed of an earlier flight is forgotten.
    velocityFilter.AddSample(Zero);
    rollbackDistance = 0;
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
}

float FlyCameraMode::WantedDistance() const {
    return FollowCameraMode::WantedDistance() + rollbackDistance;
}

Vec3 FlyCameraMode::ShownTargetPos() const {
    // A rigid follower skips the sample filter and the blend between steps, both of which would
    // make it trail.
    return FollowsRigidly() ? TargetPosition() : FollowCameraMode::ShownTargetPos();
}

void FlyCameraMode::GameUpdate() {
    FollowCameraMode::GameUpdate();
    if (FollowsRigidly()) targetPos = TargetPosition();
    // A frame without duration would divide by zero, so the last velocity stays.
    if (Time::Delta() <= 0) return;
    targetVelocity = (ShownTargetPos() - lastTargetPos) / Time::Delta();
    lastTargetPos = ShownTargetPos();
    // With a weight of 1 the value is the plain mean of the newest nine frames.
    velocityFilter.AddSample(targetVelocity);
}

void FlyCameraMode::PostUpdate() {
    TakeInput(Controls::GetLook());
    if (rotationInput) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    AimAt(ShownTargetPos());
    if (IsHeldBehind()) view = AlongFlight(TargetYaw());
    if (config->GetBool("AutoReset")) AutoReturn(targetVelocity);

    const float speed = Length(velocityFilter.GetValue());
    // With a Distance of 5, a SpeedRollback of 0.02 and 25 m/s this is 5 * 0.5 = 2.5 m. The clamp
    // limits it to one more Distance.
    rollbackDistance = config->GetFloat("Distance") * Clamp01(config->GetFloat("SpeedRollback") * speed);
    PlaceCamera(ToCartesian(view), ShownDistance());
}

Spherical FlyCameraMode::AlongFlight(float yaw) const {
    // Limited, because a camera that looked straight down would lose its heading.
    Spherical angles{yaw, ToSpherical(Normalized(velocityFilter.GetValue())).Pitch};
    LimitPitch(angles);
    return angles;
}

}  // namespace Game::Character
