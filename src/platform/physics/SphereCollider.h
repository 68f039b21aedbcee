#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

/// Stays round on a stretched object: the greatest scale counts.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 point) { Reshape(center, point); }
    float Radius() const { return radius; }
    void SetRadius(float metres) { Reshape(radius, metres); }

private:
    Dynamics::Geometry MakeGeometry(Vec3 scale) const override;

    Vec3 center;
    float radius = 0.5f;
};

}  // namespace Platform
