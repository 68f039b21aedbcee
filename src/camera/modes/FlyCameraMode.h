#pragma once

#include "camera/modes/FollowCameraMode.h"

namespace Game::Character {

/// The camera of gliding and of swinging on the rope. Left alone it turns into the direction of flight, and it backs
/// away with speed.
class FlyCameraMode final : public FollowCameraMode {
public:
    static void Describe(Fields<FlyCameraMode>& fields);

    Modes::Type ModeType() const override { return Modes::Type::Fly; }
    void Init() override;
    void GameUpdate() override;
    void PostUpdate() override;

private:
    float WantedDistance() const override;
    Vec3 ShownTargetPos() const override;

    /// That yaw, with the pitch of the flight path.
    Spherical AlongFlight(float yaw) const;
    Spherical MotionView(float yaw) const override { return AlongFlight(yaw); }

    Vec3 targetVelocity;
    PositionFilter velocityFilter{FilterSamples, 1};
    float rollbackDistance = 0;  ///< m
};

}  // namespace Game::Character
