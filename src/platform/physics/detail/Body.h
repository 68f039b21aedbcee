#pragma once

#include "platform/physics/RigidBody.h"

namespace Platform::Dynamics {

struct Axle;
struct Link;
struct Shape;

inline constexpr float StepLength = Time::StepLength;

/// A rigid body as the simulation holds it.
struct Body {
    RigidBody* Owner = nullptr;

    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;
    float MaxAngularSpeed = 7;
    bool UsesGravity = true;
    bool IsKinematic = false;
    Axes Frozen = Axes::None;
    std::optional<Vec3> ChosenCenter;

    Pose At;  ///< of its object
    Vec3 Velocity;
    Vec3 Spin;

    /// What the next step will add.
    struct Pushes {
        Vec3 Impulse, Velocity, AngularImpulse, Spin;
    } Queued;
    std::int64_t QueuedInStep = 0;  ///< of those made while it is not live
    Vec3 Deflection;                ///< m/s that the solver added in the last step

    Vec3 LocalCenter;
    Vec3 LocalInverseInertia;  ///< zero about a frozen axis
    Mat3 InverseInertia;       ///< in the world, as of the start of the step
    float Reach = 0;           ///< m from the centre of mass to the farthest corner

    std::vector<Shape*> Shapes;
    std::vector<Axle*> Axles;
    std::vector<Link*> Links;

    bool IsLive = false;
    int Depth = 0;  ///< in the scene tree
    Pose StillAt;
    float StillTime = 0;   ///< s that it has stayed near that pose
    float SlowTime = 0;    ///< s that a trunk has been slow and left alone
    bool IsLying = false;  ///< a limb that touched something in the last step
    int PlaceInAwake = -1;
    int PlaceInMoved = -1;
    int PlaceInReshaped = -1;

    // Within a step.
    Body* Island = nullptr;
    int PlaceInSolver = -1;
    Vec3 Unhindered;    ///< its velocity before the solver
    Vec3 Nudge, Twist;  ///< m and rad that take it out of an overlap without giving it speed
    bool AwaitsWriting = false;

    bool IsDynamic() const { return IsLive && !IsKinematic; }
    bool IsAwake() const { return PlaceInAwake >= 0; }
    Vec3 Center() const { return At * LocalCenter; }

    /// The topmost of the bodies from which it hangs by joints with friction; itself, if there is none.
    Body& Trunk();

    /// Centre, inertia and reach, from the solid shapes.
    void MeasureMass();
    /// Applies gravity, the queued pushes and drag.
    void Accelerate(Vec3 gravity);
    /// Moves it by its velocity.
    void Advance();
    void Halt();

private:
    void UpdateInertia();
    Vec3 FreeAxes() const;
};

inline bool IsDynamic(const Body* body) {
    return body && body->IsDynamic();
}

}  // namespace Platform::Dynamics
