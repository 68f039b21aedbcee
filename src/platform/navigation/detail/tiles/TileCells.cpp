/*
 * Turns the floor of a tile, held as three grids of bytes, into Detour polygons. Unpack fills the
 * grids, Carve clears the area of cells inside a widened box, and Trace goes from regions over
 * contours to a polygon mesh, from which MakeTile makes the final bytes. Carving belongs between
 * the other two, since Trace reads the grids as they are at that moment.
 */
#include "platform/navigation/detail/tiles/TileCells.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <memory>

#include "platform/core/Error.h"

namespace Platform {
namespace {

constexpr int Side = MeshFile::TileCells;
// A run's length has to fit into one byte.
constexpr int LongestRun = 255;
constexpr float OutlineError = 1.1f;  ///< cells by which a straightened outline may stray

// Tiles are 96 * 0.25 = 24 m wide, so the tile at X 2, Z -1 starts at x = 48, z = -24.
Vec3 CornerOf(const MeshFile::Tile& tile) {
    return {tile.X * MeshFile::TileSize, tile.Bottom, tile.Z * MeshFile::TileSize};
}

std::string MakeTile(const dtTileCachePolyMesh& mesh, const MeshFile::Tile& tile, const NavigationWalker& walker) {
    // Detour's filters turn away polygons without any flag. Area 1 gets flag 1 and area 3 gets
    // flag 4.
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = MeshFile::FlagOf(mesh.areas[i]);
    const Vec3 corner = CornerOf(tile);
    dtNavMeshCreateParams params{.verts = mesh.verts,
                                 .vertCount = mesh.nverts,
                                 .polys = mesh.polys,
                                 .polyFlags = mesh.flags,
                                 .polyAreas = mesh.areas,
                                 .polyCount = mesh.npolys,
                                 .nvp = mesh.nvp,
                                 .tileX = tile.X,
                                 .tileY = tile.Z,
                                 .tileLayer = tile.Storey,
                                 .bmin = {corner.x, corner.y, corner.z},
                                 .bmax = {corner.x + MeshFile::TileSize, tile.Top, corner.z + MeshFile::TileSize},
                                 .walkableHeight = walker.Height,
                                 .walkableRadius = walker.Radius,
                                 .walkableClimb = walker.Step,
                                 .cs = MeshFile::CellSize,
                                 .ch = MeshFile::CellHeight};
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) throw Error("the navigation tile at {} cannot be made", corner);
    // Detour allocated the bytes, so dtFree must release them, even if copying them into the
    // string throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

std::string TileCells::Pack() const {
    std::string packed;
    // Each run is a pair of length and value, and none crosses from one grid into the next. A grid
    // of 9216 equal bytes takes 36 runs of 255 and one of 36, or 74 bytes.
    for (const Grid* grid : {&Heights, &Areas, &Links}) {
        for (int start = 0, end = 0; start < Count; start = end) {
            while (end < Count && end - start < LongestRun && (*grid)[end] == (*grid)[start]) ++end;
            packed += {static_cast<char>(end - start), static_cast<char>((*grid)[start])};
        }
    }
    return packed;
}

void TileCells::Unpack(std::string_view packed) {
    for (Grid* grid : {&Heights, &Areas, &Links}) {
        for (int filled = 0; filled < Count; packed.remove_prefix(2)) {
            // Input that ends early counts as a run of 0, which Pack never writes. The runs must
            // also fill each grid exactly, so one that reaches past its end is an error.
            const int run = packed.size() < 2 ? 0 : static_cast<std::uint8_t>(packed[0]);
            if (run == 0 || filled + run > Count) throw Error("the navigation mesh is damaged");
            std::fill_n(grid->begin() + filled, run, static_cast<std::uint8_t>(packed[1]));
            filled += run;
        }
    }
}

void TileCells::Carve(const MeshFile::Tile& tile, const NavigationVolume& box, const NavigationWalker& walker) {
    const NavigationVolume hole = Widened(box, walker);
    const Bounds bounds = BoundsOf(hole), inside = Bounds::Around(Zero, hole.Size);
    const Vec3 corner = CornerOf(tile);
    // Limits the loops to cells that the box may cover. From 10 to 12 m past the corner these are
    // cells 40 to 48, cut off at the tile's sides.
    const Vec3 low = (bounds.Min - corner) / MeshFile::CellSize, high = (bounds.Max - corner) / MeshFile::CellSize;
    // Turning a point back by the yaw lets a box along the axes stand in for the turned one.
    const Quat unturn = AngleAxis(-hole.Yaw, Up);
    for (int z = std::max(0, FloorToInt(low.z)); z <= std::min(Side - 1, FloorToInt(high.z)); ++z) {
        for (int x = std::max(0, FloorToInt(low.x)); x <= std::min(Side - 1, FloorToInt(high.x)); ++x) {
            const int cell = z * Side + x;
            // The middle of the cell at the height of its floor: cell 3 with height 12 lies 0.875
            // m along x and 1.2 m above the bottom. Because height counts, a box on another storey
            // leaves this floor alone.
            const Vec3 floor =
                corner + WithY(Vec3(x + 0.5f, 0, z + 0.5f) * MeshFile::CellSize, Heights[cell] * MeshFile::CellHeight);
            if (inside.Contains(unturn * (floor - hole.Center))) Areas[cell] = DT_TILECACHE_NULL_AREA;
        }
    }
}

std::string TileCells::Trace(const MeshFile::Tile& tile, const NavigationWalker& walker) {
    // Declared first so that it is destroyed last: the contours and the mesh are freed through it.
    dtTileCacheAlloc memory;
    const auto freeContours = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&memory, set); };
    const auto freeMesh = [&](dtTileCachePolyMesh* mesh) { dtFreeTileCachePolyMesh(&memory, mesh); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeContours)> contours(dtAllocTileCacheContourSet(&memory),
                                                                                  freeContours);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freeMesh)> mesh(dtAllocTileCachePolyMesh(&memory), freeMesh);

    Grid regions;
    dtTileCacheLayerHeader header{.width = Side, .height = Side};
    dtTileCacheLayer layer{&header, 0, Heights.data(), Areas.data(), Links.data(), regions.data()};
    const int step = RoundToInt(walker.Step / MeshFile::CellHeight);
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, layer, step)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, layer, step, OutlineError, *contours)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *contours, *mesh))) {
        throw Error("the floor of the navigation tile at {} is too intricate", CornerOf(tile));
    }
    return mesh->npolys > 0 ? MakeTile(*mesh, tile, walker) : std::string();
}

Bounds BoundsOf(const NavigationVolume& volume) {
    // A turned box needs more room: 2 by 2 m at 45 degrees takes about 2.83 m each way.
    return Bounds::Around(Zero, volume.Size).Transformed(ToMatrix({volume.Center, AngleAxis(volume.Yaw, Up)}));
}

NavigationVolume Widened(const NavigationVolume& box, const NavigationWalker& walker) {
    // The radius is added on both sides, but the height only below, as a walker reaches up from
    // its feet. For a box from y = 1 to 2 and a walker of 1.8 m, the result spans -0.8 to 2.
    const Vec3 margin(2 * walker.Radius, walker.Height, 2 * walker.Radius);
    return {box.Center + Down * (walker.Height / 2), box.Size + margin, box.Yaw};
}

}  // namespace Platform
