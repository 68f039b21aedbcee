#pragma once

#include "platform/physics/detail/Solver.h"
#include "platform/physics/detail/TriggerOverlaps.h"

namespace Platform::Dynamics {

/// The order of a step. It walks only what is awake, so the size of the world around that costs nothing.
class Simulation {
public:
    explicit Simulation(PhysicsSettings settings) : space(std::move(settings)) {}

    void Step();

private:
    void Move();
    const Body* CloseJoints(Body& body) const;
    void KeepOutOfWalls(Body& body, const Body* puller) const;
    std::optional<Separation> FindWall(const Shape& shape, const Segment& path, float clearance) const;
    void SendStillBodiesToSleep();

    Space space;
    Contacts contacts{space};
    TriggerOverlaps overlaps{space};
    Solver solver;
    std::vector<Body*> parentsFirst, moved;
};

}  // namespace Platform::Dynamics
