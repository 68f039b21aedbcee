/*
 * Exposes the measures of a capsule as fields and turns them into a rod with a girth.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/detail/Shape.h"

namespace Platform {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("Center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter);
    fields.Add("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    fields.Add("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    fields.Add("Axis", &CapsuleCollider::Axis, &CapsuleCollider::SetAxis);
}

Dynamics::Geometry CapsuleCollider::MakeGeometry(Vec3 scale) const {
    const int along = static_cast<int>(axis);
    const Vec3 stretch = glm::abs(scale);
    // The larger scale across the axis counts, so the section stays round.
    const float girth = std::abs(radius) * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    Vec3 half;
    // The caps take up part of the height: 2 m with radius 0.5 leaves 0.5 each way. Zero makes a
    // sphere.
    half[along] = std::max(height * stretch[along] / 2 - girth, 0.f);
    return {Dynamics::Rod{{center * scale - half, center * scale + half}, girth}};
}

}  // namespace Platform
