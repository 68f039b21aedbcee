/*
 * Parses the bytes of a baked mesh and wraps the result in an asset that can be shared.
 */
#include "platform/navigation/NavigationMesh.h"

#include "platform/navigation/detail/tiles/MeshFile.h"

namespace Platform {

std::shared_ptr<NavigationMesh> NavigationMesh::FromBytes(std::string_view bytes) {
    return std::make_shared<NavigationMesh>(NavigationMesh{std::make_shared<MeshFile>(MeshFile::Read(bytes))});
}

}  // namespace Platform
