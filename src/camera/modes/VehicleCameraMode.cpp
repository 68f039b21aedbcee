#include "camera/modes/VehicleCameraMode.h"

#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/controls/Controls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace Game::Character {

void VehicleCameraMode::Describe(Fields<VehicleCameraMode>& fields) {
    fields.Extends<FollowCameraMode>();
    fields.Watch("targetVelocity", &VehicleCameraMode::targetVelocity);
    fields.Watch("rollbackDistance", &VehicleCameraMode::rollbackDistance);
    fields.Watch("bodySize", [](VehicleCameraMode& self) { return self.body.Size(); });
}

void VehicleCameraMode::Init() {
    FollowCameraMode::Init();
    targetVelocity = Zero;
    velocityFilter.Reset(Zero);
    velocityFilter.AddSample(Zero);
    rollbackDistance = 0;
    autoCameraVelocityTurn = false;
    FindBody();
    collision->LookThroughUntilClear(nullptr, {});
}

void VehicleCameraMode::OnActivate() {
    // The parameters are loaded once the mode's object is first active, which is after Init.
    FollowCameraMode::OnActivate();
    targetVelocity = Zero;
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
}

void VehicleCameraMode::OnDeactivate() {
    // The next mode follows whoever leaves the vehicle, who is still in it.
    MeasureBody();
    collision->LookThroughUntilClear(Target ? Target->Get<RigidBody>() : nullptr, body);
}

void VehicleCameraMode::SetCameraTarget(Ref<SceneObject> target) {
    FollowCameraMode::SetCameraTarget(target);
    FindBody();
}

void VehicleCameraMode::FindBody() {
    bodyColliders.clear();
    if (Target) {
        // Only the vehicle's own body: the driver sits in it with colliders of his own.
        const Ref<RigidBody> own = Target->Get<RigidBody>();
        for (const Ref<Collider>& collider : Target->GetAllInChildren<Collider>()) {
            if (!collider->IsTrigger() && (!own || collider->Body() == own)) bodyColliders.push_back(collider);
        }
    }
    MeasureBody();
}

void VehicleCameraMode::MeasureBody() {
    body = {};
    if (!Target) return;
    const Mat4 toTarget = glm::inverse(Target->Matrix());
    for (const Ref<Collider>& collider : bodyColliders) {
        if (!collider || !collider->IsLive()) continue;
        const Ref<BoxCollider> box = collider.As<BoxCollider>();
        // A box keeps its shape in the vehicle's axes; anything else is taken by the box round it in the world's.
        body.Include(box ? Bounds::Around(box->Center(), box->Size()).Transformed(toTarget * box->Object().Matrix())
                         : collider->WorldBounds().Transformed(toTarget));
    }
}

bool VehicleCameraMode::HasDeadZone() const {
    return config->GetVector2("DeadZone") != Vec2();
}

Vec3 VehicleCameraMode::FollowGoal() const {
    // A spring follows the vehicle itself, not the average of its last places, which trails it at speed.
    return HasDeadZone() ? FollowCameraMode::FollowGoal() : TargetPosition();
}

float VehicleCameraMode::WantedDistance() const {
    return FollowCameraMode::WantedDistance() + rollbackDistance;
}

void VehicleCameraMode::FixedStepUpdate() {
    FollowCameraMode::FixedStepUpdate();
    if (Time::Delta() <= 0) return;
    targetVelocity = (TargetPosition() - lastTargetPos) / Time::Delta();
    velocityFilter.AddSample(targetVelocity);
    // Within a dead zone the point followed stands still while the vehicle moves, so the speed is measured on the
    // vehicle itself.
    lastTargetPos = HasDeadZone() ? TargetPosition() : targetPos;
}

void VehicleCameraMode::PostUpdate() {
    TakeInput(Controls::GetLook());
    if (rotationInput) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    AimAt(ShownTargetPos());
    if (IsHeldBehind()) view = Behind(TargetYaw());
    if (config->GetBool("AutoReset")) AutoReturn(targetVelocity);

    const float speed = Length(velocityFilter.GetValue());
    rollbackDistance = config->GetFloat("Distance") * Clamp01(config->GetFloat("SpeedRollback") * speed);
    PlaceCamera(ToCartesian(view), ShownDistance());
}

void VehicleCameraMode::KeepClear(CameraCollision& collision) {
    MeasureBody();
    if (body.IsEmpty()) return FollowCameraMode::KeepClear(collision);
    collision.KeepClearOfVehicle(Target->WorldPose(), body);
}

Spherical VehicleCameraMode::Behind(float yaw) const {
    Spherical angles{yaw, -Radians(config->GetFloat("DefaultYRotation"))};
    LimitPitch(angles);
    return angles;
}

}  // namespace Game::Character
