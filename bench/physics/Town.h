#pragma once

#include "platform/physics/RigidBody.h"
#include "support/TestEngine.h"

namespace Platform {

/// The yard with a grid of static boxes, and cars, walkers and ragdolls between them that never come to rest.
struct Town {
    static constexpr float CarSpeed = 6, WalkSpeed = 2;  ///< m/s
    static constexpr float SteerAngle = 30;

    explicit Town(int boxCount);

    /// Of every walker in a step: they all go round in circles.
    static Vec3 WalkVelocity(std::int64_t step);

    void Step();

    TestEngine Running;
    std::vector<Ref<RigidBody>> Cars, Walkers, Bones;
};

}  // namespace Platform
