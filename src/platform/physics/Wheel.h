#pragma once

#include <optional>

#include "platform/physics/RayHit.h"

namespace Platform {

namespace Dynamics {
struct Axle;
}  // namespace Dynamics

/// A ray with a spring, a damper, spin and tyre grip, which carries the nearest body above it. Its object marks the
/// top of the travel and never moves. Everything can be written while it is disabled, and stays.
class Wheel final : public Component {
public:
    float Mass = 20;         ///< kg; decides only how hard it is to spin
    float RestAt = 0.5f;     ///< the share of the travel at which it hangs under a standing vehicle of any weight
    float Frequency = 1.8f;  ///< Hz at which the vehicle would bob without the damper
    float Damping = 0.7f;    ///< 1 just keeps it from bobbing
    float Grip = 1.3f;       ///< the greatest force along the tyre, as a multiple of its load
    float SideGrip = 1.3f;   ///< the same across it
    float Lean = 0.35f;      ///< 1 lets the tyre roll and pitch the vehicle as a real one would, 0 not at all

    static void Describe(Fields<Wheel>& fields);
    Wheel();
    ~Wheel() override;

    /// m, before the object's scale.
    float Radius() const { return radius; }
    void SetRadius(float metres) { Set(radius, metres); }
    float Travel() const { return travel; }
    void SetTravel(float metres) { Set(travel, metres); }

    /// N·m; positive drives forward.
    float MotorTorque() const { return motorTorque; }
    void SetMotorTorque(float torque) { Set(motorTorque, torque); }
    /// N·m. Once the vehicle has all but stopped, any brake that is stronger than the motor holds it.
    float BrakeTorque() const { return brakeTorque; }
    void SetBrakeTorque(float torque) { Set(brakeTorque, torque); }
    /// Degrees; positive is to the right.
    float SteerAngle() const { return steerAngle; }
    void SetSteerAngle(float degrees) { Set(steerAngle, degrees); }

    /// Turns a minute; positive when it rolls forward.
    float Rpm() const;
    bool IsGrounded() const { return GroundHit().has_value(); }
    /// As of the last step; none while it is disabled.
    const std::optional<RayHit>& GroundHit() const;
    /// m/s at which the tread slides over the ground: x to the right, y forward.
    Vec2 Slip() const;
    /// Of the hub, steered and spun: where the wheel is to be shown.
    Pose WorldPose() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void Set(float& field, float value);

    float radius = 0.35f;
    float travel = 0.25f;
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;
    std::unique_ptr<Dynamics::Axle> axle;
};

}  // namespace Platform
