#pragma once

#include "platform/navigation/detail/tiles/MeshFile.h"

namespace Platform {

/// One square of the world, and what reaches into it or its border.
struct TileJob {
    /// Cells around a tile that are looked at too, because a wall there keeps the walker off the tile's own floor.
    static int Border(const NavigationWalker& walker) { return CeilToInt(walker.Radius / MeshFile::CellSize) + 3; }

    int X = 0, Z = 0;
    std::vector<const Vec3*> Triangles;
    std::vector<std::pair<const NavigationVolume*, int>> Marks;  ///< with the area that each gives its floors

    /// Its storeys.
    std::vector<MeshFile::Tile> Bake(const NavigationWalker& walker) const;
};

}  // namespace Platform
