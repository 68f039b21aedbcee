#pragma once

#include "platform/physics/Joint.h"

namespace Platform::Dynamics {

struct Body;

/// One thing that a joint asks of the velocities of its two bodies.
struct JointRow {
    Vec3 Linear;              ///< the first body's; the second's is the opposite
    Vec3 First, Second;       ///< angular
    float Speed = 0;          ///< what the sum is to be
    float Least = -Infinity;  ///< N·s or N·m·s that it may use for that
    float Most = Infinity;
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

    Body* Other(const Body& body) const { return First == &body ? Second : First; }

    /// The body that the joint names, or the one above it.
    Ref<RigidBody> FindConnected() const;
    /// Takes the present pose as the one at ease, unless it has one.
    void RememberRest();

    /// Reads the objects' scales, which the simulation does not keep.
    void Prepare();
    /// From the second body's side of the pivot to the first's.
    Vec3 Error() const;
    void AddRows(std::vector<JointRow>& rows) const;

private:
    Pose SecondPose() const;

    Vec3 firstPivot, secondPivot;
};

}  // namespace Platform::Dynamics
