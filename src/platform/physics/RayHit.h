#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

/// Where a ray or a cast sphere meets a collider.
struct RayHit {
    Ref<Platform::Collider> Collider;
    Ref<RigidBody> Body;  ///< none for a static collider
    Vec3 Point;           ///< on the collider
    Vec3 Normal;          ///< out of the collider
    float Distance = 0;   ///< m that the ray, or the sphere's centre, has gone
};

}  // namespace Platform
