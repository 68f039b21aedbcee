#pragma once

#include "foundation/Game.h"
#include "vehicles/VehicleList.h"

namespace Game::Vehicle {

/// What one model of vehicle is like: the poses of who sits in it, its size, and how a driver of the city drives it.
/// The vehicle's template names it; a pooled copy of it rides under the hero's controller.
class VehicleSpecific : public Component {
public:
    VehicleList Name = VehicleList::None;
    Ref<SceneObject> Skeleton;      ///< the pose of a seated driver of the city
    Ref<SceneObject> SkeletonDead;  ///< the same, dead
    Vec3 DriverStatusPosition;      ///< of the seat's damageable object, on the vehicle
    Vec3 DriverStatusRotation;      ///< degrees about x, y and z
    Ref<SceneObject> PlayerOnlySkeleton;
    Ref<SceneObject> PlayerOnlyDeadSkeleton;
    Vec3 PlayerDriverStatusPosition;
    Vec3 PlayerDriverStatusRotation;
    bool ShowDriverStatusesPoint = false;
    float MaxLength = 3;    ///< m
    float MaxHeight = 2;    ///< m
    float MaxWidth = 2.5f;  ///< m
    bool HasRadio = true;   ///< the radio plays while the hero drives it
    // How a driver of the city drives it.
    float PullForce = 300000;    ///< N
    float EngineTorque = 10000;  ///< N·m over all wheels
    float RotateForce = 10000;   ///< N·m of yaw
    float BrakeTorque = 50;      ///< N·m on each wheel
    float SteerMaxAngle = 60;    ///< degrees
    Vec3 ArrowPosOffset;         ///< where a mission's arrow floats above it

    static void Describe(Fields<VehicleSpecific>& fields);

    Ref<SceneObject> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<SceneObject> PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead;
    }
};

}  // namespace Game::Vehicle
