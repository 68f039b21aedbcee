#pragma once

#include "camera/collision/ViewCollision.h"
#include "camera/collision/ViewGuard.h"
#include "foundation/Single.h"

namespace Game::Character {

/// Tells the modes how much room the camera has. It sits beside the camera with a CollisionConfig.
class CameraCollision final : public Component, public Single<CameraCollision, IfMissing::Search> {
public:
    struct Room {
        float Target = 1;    ///< how much of the way from the head to the point looked at is free, 0..1
        float Distance = 0;  ///< m that the camera may stand behind that point
    };

    LayerMask BodyLayers;  ///< not drawn while the camera is caught inside its target

    static void Describe(Fields<CameraCollision>& fields);

    Room ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance);
    /// Has the last word on the pose of a frame: moves the camera out of whatever it would be inside or behind.
    void KeepClear(Vec3 targetFeet, Vec3 targetHead);
    /// The same for a vehicle, a body of the box `body` in the axes of `pose`, which the camera looks through.
    void KeepClearOfVehicle(const Pose& pose, const Bounds& body);
    /// Looks through the vehicle of `vehicleBody`, whose box is `box` in its axes, for as long as the body that the
    /// camera follows is still in that box: getting out, or thrown out at speed, he is still in the car, which is no
    /// wall between him and the camera until he is clear of it. None looks through nothing.
    void LookThroughUntilClear(Ref<RigidBody> vehicleBody, const Bounds& box);
    /// Part of the vehicle that the camera looks through while he leaves it.
    bool IsLookedThrough(const Collider& collider) const;
    /// The camera's rotation as its mode gave it, without the tilt that KeepClear adds above a cornered body.
    Quat UntiltedRotation() const;
    /// Takes that tilt back before the mode places the camera again.
    void RemoveTilt();

    void SetCollisionConfig(std::string_view modeName);
    void Enable(bool status) { colliding = status; }

    /// "Simple", "Spherical" or "Volumetric"; otherwise none.
    ViewCollision* GetCollisionAlgorithm(std::string_view algorithm);
    ViewCollision::CollisionClass GetCollisionClass(const Collider& collider) const;

    float GetHeadOffset() const;
    float GetRaycastTolerance() const;
    // Shares of the remaining way that the camera goes in a step, inwards and outwards.
    float GetClipSpeed() const;
    float GetReturnSpeed() const;
    // Seconds of smoothing with which the point looked at slides to the head and back.
    float GetTargetClipSpeed() const;
    float GetReturnTargetSpeed() const;

private:
    void OnCreated() override;
    void SetNearClip(Camera& camera);
    /// Lets the vehicle go once `feet` are out of its box.
    void ReleaseVehicleLeft(Vec3 feet);

    Ref<Config> config;
    TargetCollision targetCollision;
    SimpleCollision simpleCollision;
    SphericalCollision sphericalCollision;
    VolumetricCollision volumetricCollision;
    ViewGuard guard;
    float freeDistance = Infinity;  ///< m, as last measured
    float tilt = 0;                 ///< degrees downwards that the camera's rotation holds now
    float nearClip = 0;             ///< m, as last set on the camera
    Ref<RigidBody> vehicleLeft;     ///< looked through while he leaves it
    Bounds vehicleLeftBox;          ///< in its axes
    Vec3 headInView;                ///< where the head point is in the picture, as a share of it, and m in front
    bool colliding = true;
};

}  // namespace Game::Character
