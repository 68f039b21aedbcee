#pragma once

#include <array>

#include "platform/navigation/detail/tiles/MeshFile.h"

namespace Platform {

/// The floor of one tile as a grid, row by row.
struct TileCells {
    static constexpr int Count = MeshFile::TileCells * MeshFile::TileCells;
    using Grid = std::array<std::uint8_t, Count>;

    Grid Heights;  ///< in cell heights above the tile's bottom
    Grid Areas;
    Grid Links;  ///< to which neighbours one can walk, as Recast notes it

    /// As runs of equal bytes.
    std::string Pack() const;
    void Unpack(std::string_view packed);

    /// Takes away the floor on which the walker would touch the box.
    void Carve(const MeshFile::Tile& tile, const NavigationVolume& box, const NavigationWalker& walker);

    /// The bytes of a Detour tile; empty when no floor is left. It uses the cells up.
    std::string Trace(const MeshFile::Tile& tile, const NavigationWalker& walker);
};

/// The box along the axes that holds a volume.
Bounds BoundsOf(const NavigationVolume& volume);

/// The box with a margin for a walker: no walker whose feet are outside of it touches the box.
NavigationVolume Widened(const NavigationVolume& box, const NavigationWalker& walker);

/// The number of the tile that a coordinate lies in.
inline int TileAt(float coordinate) {
    return FloorToInt(coordinate / MeshFile::TileSize);
}

}  // namespace Platform
