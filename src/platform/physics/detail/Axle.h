#pragma once

#include "platform/physics/Wheel.h"

namespace Platform::Dynamics {

struct Body;
class Space;

/// A wheel as the simulation holds it.
struct Axle {
    Wheel* Owner = nullptr;
    Body* Holder = nullptr;
    int PlaceInAll = -1;

    Vec3 Mount;  ///< the top of the travel, in the body's space
    float Scale = 1;
    float Extension = 0;  ///< m from the mount to the hub; negative when it has hit the stop
    std::optional<RayHit> Ground;
    float Spin = 0;       ///< rad/s
    float Turn = 0;       ///< rad
    double TurnedAt = 0;  ///< the game time of that angle
    /// False when just switched on: it then takes the ground's speed, rather than being dragged up to it.
    bool HasRolled = false;
    Vec2 Slip;

    /// N·s of the last step, from which the next one starts.
    float Spring = 0, Stop = 0;
    Vec2 Tyre;

    /// Looks for the ground under the body as that stands now.
    void Probe(const Space& space);
};

/// Gives a body the impulses of its wheels for this step.
void RollWheels(Body& body, const Space& space);

}  // namespace Platform::Dynamics
