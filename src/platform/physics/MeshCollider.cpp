/*
 * Gives a mesh collider its geometry: the mesh, with the box around it stretched by the scale.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/detail/Shape.h"

namespace Platform {

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Extends<Collider>();
    fields.Add("Mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
}

Dynamics::Geometry MeshCollider::MakeGeometry(Vec3 scale) const {
    // A scale of 0 on any axis makes the product 0, and so the geometry empty.
    if (!mesh || mesh->Indices.empty() || scale.x * scale.y * scale.z == 0) return {};
    return {Dynamics::Box::Around(mesh->Extent.Center() * scale, mesh->Extent.Size() * scale / 2.f), mesh};
}

}  // namespace Platform
