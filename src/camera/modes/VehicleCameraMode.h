#pragma once

#include "camera/modes/FollowCameraMode.h"

namespace Game::Character {

/// The camera of whatever vehicle the hero drives. The player turns it round the vehicle; left alone, it swings in
/// behind the direction of travel once the vehicle is moving, and it backs away with speed. It keeps out of the
/// vehicle's own body, which it otherwise looks through.
class VehicleCameraMode final : public FollowCameraMode {
public:
    static void Describe(Fields<VehicleCameraMode>& fields);

    Modes::Type ModeType() const override { return Modes::Type::ThirdPersonVehicle; }
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void SetCameraTarget(Ref<SceneObject> target) override;
    void FixedStepUpdate() override;
    void PostUpdate() override;
    void KeepClear(CameraCollision& collision) override;

private:
    float WantedDistance() const override;
    Vec3 FollowGoal() const override;

    bool HasDeadZone() const;
    /// Level with the pitch of the configuration, towards `yaw`.
    Spherical Behind(float yaw) const;
    Spherical MotionView(float yaw) const override { return Behind(yaw); }
    /// The colliders of the target's own body.
    void FindBody();
    /// The box round them as they are now, in the target's axes: a body changes its shape as it goes.
    void MeasureBody();

    Vec3 targetVelocity;  ///< m/s, over the last step
    PositionFilter velocityFilter{FilterSamples, 1};
    float rollbackDistance = 0;  ///< m
    std::vector<Ref<Collider>> bodyColliders;
    Bounds body;
};

}  // namespace Game::Character
