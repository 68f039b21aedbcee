/*
 * Gives a sphere collider its geometry, a ball that stays round whatever the object's scale.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/detail/Shape.h"

namespace Platform {

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("Center", &SphereCollider::Center, &SphereCollider::SetCenter);
    fields.Add("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

Dynamics::Geometry SphereCollider::MakeGeometry(Vec3 scale) const {
    // Scale (1, -3, 2) on a radius of 0.5 gives 0.5, 1.5 and 1, of which the largest counts; abs
    // allows for mirrored axes.
    const Vec3 radii = glm::abs(scale * radius);
    return {Dynamics::Rod::Ball(center * scale, std::max({radii.x, radii.y, radii.z}))};
}

}  // namespace Platform
