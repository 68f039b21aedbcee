#pragma once

#include <span>

#include "platform/physics/Collider.h"

namespace Platform {

struct ContactPoint {
    Vec3 Position;
    Vec3 Normal;  ///< points at the receiver
};

/// Two solid colliders that touch, as seen from the one whose side hears of it. On exit only the colliders are set.
struct Contact {
    Ref<Collider> Own;
    Ref<Collider> Other;
    /// The one that took the hardest push comes first. Good only during the callback.
    std::span<const ContactPoint> Points;
    Vec3 Point;             ///< the first point's position
    Vec3 Normal;            ///< the first point's normal
    Vec3 Impulse;           ///< N·s that pushed the receiver away in this step
    Vec3 RelativeVelocity;  ///< m/s, the other's minus its own, from before the impact

    /// None when the other collider is static.
    Ref<RigidBody> OtherBody() const { return Other->Body(); }
    /// The object that hears of this on the other side: the body's, or the collider's if it is static.
    SceneObject& OtherObject() const;
};

}  // namespace Platform
