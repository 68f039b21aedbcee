#pragma once

#include "platform/physics/Joint.h"

namespace Platform::Dynamics {

struct Body;

/// One thing that a joint asks of the velocities of its two bodies.
struct JointRow {
    Vec3 Linear;                ///< the first body's; the second's is the opposite
    Vec3 First, Second;         ///< angular
    float Speed = 0;            ///< what the sum is to be
    float Least = 0, Most = 0;  ///< N·s or N·m·s that it may use for that
    float Impulse = 0;          ///< what it has used: first in the last step, then in this one

    bool IsUsed() const { return Least < Most; }
};

/// A joint as the simulation holds it.
struct Link {
    Joint* Owner = nullptr;
    Body* First = nullptr;   ///< the joint's own; null while either is missing
    Body* Second = nullptr;  ///< null for the world
    int PlaceInAll = -1;

    /// The pivot, and the first body's rotation at ease, in the second one's space.
    std::optional<Vec3> ConnectedAnchor;
    std::optional<Quat> RestRotation;

    /// Each has its fixed place, so that a step can start from the impulses of the last.
    std::array<JointRow, 9> Rows;

    bool HasFriction = false;

    Body* Other(const Body& body) const { return First == &body ? Second : First; }

    /// The body that the joint names, or the one above it.
    Ref<RigidBody> FindConnected() const;
    /// Takes the present pose as the one at ease, unless it has one.
    void RememberRest();

    /// From the second body's side of the pivot to the first's.
    Vec3 Error() const;
    /// Sets the rows for this step.
    void Constrain();
    /// Turns the first body back if it was far beyond its limits in this step: the way there may be blocked.
    void Straighten() const;

private:
    void PlacePivots();
    Pose SecondPose() const;
    /// The first body's rotation in the middle of the joint's reach.
    Quat Middle(const Joint::Freedom& freedom) const;

    Vec3 firstPivot, secondPivot;
    bool strained = false;
};

}  // namespace Platform::Dynamics
