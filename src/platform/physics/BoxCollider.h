/*
 * Declares a collider shaped as a box along its object's axes, whose setters pass both the old
 * field and the new value to Reshape.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 point) { Reshape(center, point); }
    Vec3 Size() const { return size; }
    void SetSize(Vec3 metres) { Reshape(size, metres); }

private:
    Dynamics::Geometry MakeGeometry(Vec3 scale) const override;

    Vec3 center;
    Vec3 size = One;
};

}  // namespace Platform
