/*
 * Declares a capsule collider along one axis of its object. Its setters go through Reshape, while
 * MakeGeometry works out the shape from the fields for a given scale.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// The order matters: MakeGeometry uses the value as an index into a vector, with X as 0.
enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 point) { Reshape(center, point); }
    float Radius() const { return radius; }
    void SetRadius(float metres) { Reshape(radius, metres); }
    /// From tip to tip. At less than twice the radius it is a sphere.
    float Height() const { return height; }
    void SetHeight(float metres) { Reshape(height, metres); }
    CapsuleAxis Axis() const { return axis; }
    void SetAxis(CapsuleAxis along) { Reshape(axis, along); }

private:
    Dynamics::Geometry MakeGeometry(Vec3 scale) const override;

    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace Platform
