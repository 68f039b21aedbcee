#pragma once

#include "platform/content/Model.h"
#include "platform/content/detail/GltfAccessors.h"

namespace Platform::Gltf {

/// Each primitive becomes a section. Primitives that are not triangles are left out.
Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source);

}  // namespace Platform::Gltf
