/*
 * Holds a parsed mesh file as an asset; loading from disk and building from bytes in memory go
 * through the same function.
 */
#pragma once

#include "platform/content/Content.h"

namespace Platform {

struct MeshFile;

/// What BakeNavigation has made.
struct NavigationMesh {
    static constexpr std::array Endings{".navmesh"};

    std::shared_ptr<const MeshFile> File;

    static std::shared_ptr<NavigationMesh> Load(const AssetFile& file) { return FromBytes(file.ReadBytes()); }
    static std::shared_ptr<NavigationMesh> FromBytes(std::string_view bytes);
};

}  // namespace Platform
