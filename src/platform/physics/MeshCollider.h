#pragma once

#include "platform/content/Model.h"
#include "platform/physics/Collider.h"

namespace Platform {

/// A surface of triangles, which stops things and rays only from the front. On a dynamic body it counts as the box
/// around its mesh.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    const Asset<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(const Asset<Mesh>& triangles) { Reshape(mesh, triangles); }

private:
    Dynamics::Geometry MakeGeometry(Vec3 scale) const override;

    Asset<Mesh> mesh;
};

}  // namespace Platform
