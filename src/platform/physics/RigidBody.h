#pragma once

#include <optional>

#include "platform/physics/Collider.h"

namespace Platform {

namespace Dynamics {
struct Body;
}

/// What the vector of a push means. The same goes for torques, in radians.
enum class Push {
    Force,           ///< N, for one step
    Acceleration,    ///< m/s², for one step, whatever the mass
    Impulse,         ///< N·s
    VelocityChange,  ///< m/s, whatever the mass
};

/// A set of an object's own axes.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, XYZ };

/// Makes its object, with the colliders on and under it, move by the laws of motion. Writing the object's pose moves
/// the body there and keeps its velocity. Every body is swept along its path, so none is too fast to be stopped.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);
    RigidBody();
    ~RigidBody() override;

    /// m/s. Deactivation sets it to zero; what is set while inactive stays. A kinematic body has none.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// rad/s about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Of the part of the body that is at a point in the world.
    Vec3 VelocityAt(Vec3 point) const;
    /// m/s that contacts and joints added to its velocity in the last step.
    Vec3 Deflection() const;

    // Pushes add up until the next step, which applies them on top of whatever velocity has been written by then.

    void AddForce(Vec3 force, Push kind = Push::Force);
    void AddImpulse(Vec3 impulse) { AddForce(impulse, Push::Impulse); }
    void AddLocalForce(Vec3 force, Push kind = Push::Force) { AddForce(Rotation() * force, kind); }
    /// At a point in the world, which also turns the body.
    void AddForceAt(Vec3 force, Vec3 point, Push kind = Push::Force);
    void AddTorque(Vec3 torque, Push kind = Push::Force);
    void AddLocalTorque(Vec3 torque, Push kind = Push::Force) { AddTorque(Rotation() * torque, kind); }
    /// Away from `center`, at the body's nearest point, fading to nothing at `radius` (never, if that is 0). With
    /// `lift`, it comes as if from that many metres lower.
    void AddExplosion(float strength, Vec3 center, float radius, float lift = 0, Push kind = Push::Force);

    float Mass() const;
    void SetMass(float kilograms);
    /// Each step multiplies the velocity by max(0, 1 - drag × step length).
    float Drag() const;
    void SetDrag(float perSecond);
    float AngularDrag() const;
    void SetAngularDrag(float perSecond);
    float MaxAngularSpeed() const;
    void SetMaxAngularSpeed(float radiansPerSecond);
    bool UsesGravity() const;
    void SetUsesGravity(bool on);

    /// A kinematic body goes only where its object is put, and pushes others out of its way.
    bool IsKinematic() const;
    void SetKinematic(bool on);

    /// The axes about which nothing but a write of its pose turns it.
    Axes FrozenRotation() const;
    void SetFrozenRotation(Axes axes);

    /// In metres along the object's axes, unscaled. Until it is set, and after it is set to none, it is the middle of
    /// the solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(std::optional<Vec3> point);
    Vec3 WorldCenterOfMass() const { return Object().WorldPose() * CenterOfMass(); }
    /// Works out anew, from the colliders and the centre of mass, how hard it is to turn.
    void ResetInertia();

    /// A body that has lain still for a moment costs nothing until something touches, pushes or moves it.
    bool IsAsleep() const;
    void Wake();

private:
    friend class Dynamics::Space;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnParentChanged() override;

    std::unique_ptr<Dynamics::Body> body;
};

}  // namespace Platform
