#pragma once

#include "camera/input/InputFilter.h"
#include "camera/modes/CameraMode.h"
#include "camera/utils/CameraMath.h"

namespace Game::Character {

/// What the modes share that the player turns around a moving target. The point followed and the room behind it are
/// worked out in physics steps, and shown on their way between two steps, as the target itself is.
class FollowCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;  ///< the point followed starts at the target at each activation
    float ActivationTime = 1;     ///< s for which the camera is then held behind the target
    float MaxLag = Infinity;      ///< m by which the point may trail, so that a fast target stays in the picture

    static void Describe(Fields<FollowCameraMode>& fields);

    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = ActivationTime; }
    void FixedStepUpdate() override;

protected:
    static constexpr int FilterSamples = 10;

    /// m behind the point looked at, if nothing is in the way.
    virtual float WantedDistance() const;
    /// The point followed, as of this frame.
    virtual Vec3 ShownTargetPos() const;
    /// Where the point followed goes in a step.
    virtual Vec3 FollowGoal() const;
    float ShownDistance() const;
    /// Neither a spring nor a dead zone.
    bool FollowsRigidly() const;

    /// Begins a frame's placing: sets the field of view, and turns `view` by the player's look input.
    void TakeInput(Vec2 look);
    void LimitPitch(Spherical& angles) const;
    /// Sets `cameraTarget`, which slides to the head as the room runs out.
    void AimAt(Vec3 followed);
    /// Counts down the time for which the camera is held behind the target, and says whether any is left.
    bool IsHeldBehind();
    /// Counts down the wait after look input, and says whether it is over.
    bool HasRested(float wait);
    float TargetYaw() const;
    /// Where the camera would look at that yaw of the target's motion.
    virtual Spherical MotionView(float yaw) const { return {yaw, view.Pitch}; }
    /// Left alone for long enough, swings the camera, ever faster, into the way that the target moves once it moves
    /// fast enough; while it stands, into `MotionView` of the present yaw.
    void AutoReturn(Vec3 targetVelocity);

    Spherical view;
    Vec3 targetPos;      ///< the point followed, as of the last step
    Vec3 lastTargetPos;  ///< as shown in the last frame
    bool rotationInput = false;
    float rotationInputTimeout = 0;  ///< s since the last look input
    float autoRotSpeed = 0;          ///< degrees a second
    bool autoCameraVelocityTurn = false;

private:
    struct StepState {
        Vec3 TargetPos;
        float Distance = 0;
        float FreeShare = 1;
    };

    void UpdateCollision();
    Vec3 WithinLag(Vec3 point) const;
    /// How far the frame is past the last step, 0..1.
    float StepShare() const;

    PositionFilter targetFilter{FilterSamples, 1};
    Vec3 springVelocity;
    float collisionDistance = 0;        ///< m that the camera may stand behind the point looked at, as last measured
    float collisionTargetDist = 1;      ///< the free share of the way from the head to the point looked at, as measured
    float currCollisionTargetDist = 1;  ///< the free share of the way from the head to the point looked at, smoothed
    float collisionTargetVelocity = 0;
    float activateTimeout = 0;  ///< s
    float resetTimeout = 0;     ///< s
    StepState beforeStep;
    double stepTime = 0;
};

}  // namespace Game::Character
