/*
 * Exposes a box's centre and size as fields and builds its scaled geometry.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/detail/Shape.h"

namespace Platform {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("Center", &BoxCollider::Center, &BoxCollider::SetCenter);
    fields.Add("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

Dynamics::Geometry BoxCollider::MakeGeometry(Vec3 scale) const {
    // Halves the size: 2 m at a scale of 3 gives 3.
    return {Dynamics::Box::Around(center * scale, size * scale / 2.f)};
}

}  // namespace Platform
