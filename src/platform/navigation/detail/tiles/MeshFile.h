#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/navigation/NavigationBaker.h"

namespace Platform {

/// What a `*.navmesh` file holds. Each tile is there twice: as polygons, so that loading has nothing to build, and as
/// the cells that they were traced from, so that an obstacle can be cut out of them.
struct MeshFile {
    static constexpr float CellSize = 0.25f;   ///< m
    static constexpr float CellHeight = 0.1f;  ///< m
    static constexpr int TileCells = 96;
    static constexpr float TileSize = TileCells * CellSize;

    /// Area 0 is no floor at all, and the named ones follow plain ground.
    static constexpr int PlainArea = 1;
    static constexpr int MostNamedAreas = 15;

    /// One storey of one square of the world; the squares are counted from its origin.
    struct Tile {
        std::int32_t X = 0, Z = 0, Storey = 0;
        float Bottom = 0, Top = 0;  ///< m
        std::string Cells;          ///< packed
        std::string Polygons;       ///< empty when there are none
    };

    NavigationWalker Walker;
    std::vector<std::string> Areas;
    std::vector<Tile> Tiles;  ///< by Z, X and storey

    std::string Write() const;
    /// Raises an error for bytes that Write has not made.
    static MeshFile Read(std::string_view bytes);

    /// The flag that polygons of an area carry.
    static constexpr std::uint16_t FlagOf(int area) { return static_cast<std::uint16_t>(1 << (area - PlainArea)); }
};

}  // namespace Platform
