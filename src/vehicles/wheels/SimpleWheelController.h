#pragma once

#include <optional>

#include "foundation/Game.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "platform/physics/RayHit.h"

namespace Platform {
class Wheel;
}

namespace Game::Vehicle {

/// One wheel of a vehicle: physical, a wheel that carries the body, while it matters, and simulated, a model that
/// only turns, otherwise. What is written while it is simulated is kept for when it is physical again.
class SimpleWheelController final : public Component {
public:
    static constexpr float MaxRadiusFactor = 1.5f;  ///< of the starting radius, in the air under the hero
    static constexpr float ScalePeriod = 0.1f;      ///< s
    static constexpr float SimulatedTravel = 0.1f;  ///< m reported by a wheel without its physical part

    Ref<Platform::Wheel> Wheel;   ///< its own when none is set
    Ref<SceneObject> WheelModel;  ///< its first child when none is set
    Ref<SceneObject> WheelPoint;  ///< fixes the across and along position of a two-wheeler's model
    bool IsBikeWheel = false;
    bool IsSteeringWheel = false;
    bool PlayerInThisVehicle = false;  ///< lets the wheel grow in the air
    Ref<SceneObject> FakeWheelModel;
    Ref<SimpleWheelController> motorcycleFakeWheelController;
    float maxWheelRadius = 0;
    float startWheelRadius = 0;
    float motorTorque = 0;  ///< kept while simulated
    float steer = 0;        ///< degrees, kept while simulated

    static void Describe(Fields<SimpleWheelController>& fields);

    bool IsSimulateWheel() const;
    bool IsGrounded() const;
    float MotorTorque() const;
    void SetMotorTorque(float torque);
    float BrakeTorque() const;
    void SetBrakeTorque(float torque);
    float SteerAngle() const;
    void SetSteerAngle(float degrees);
    float SuspensionDistance() const;
    void SetSuspensionDistance(float metres);
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    /// False when it touches nothing.
    bool GetGroundHit(RayHit& hit) const;

    void SwitchWheelType(bool useWheelCollider);
    void ResetWheelCollider();
    /// Forgets what the driver asked of it.
    void DeInit();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ScaleWheel();

    SlowUpdateProc slowUpdate{this, &SimpleWheelController::ScaleWheel, ScalePeriod};
    Pose modelRest;  ///< the model's own place, where a wheel that is only shown turns
    Quat spun = NoRotation;
};

}  // namespace Game::Vehicle
