/*
 * Keeps a Detour navigation mesh in step with a changing list of holes. The constructor adds the
 * polygons stored in the file; SetHoles later goes back to the stored cells of the affected tiles,
 * carves the current holes into them and traces new polygons. Both hand their bytes to PutTile,
 * which swaps one tile of the mesh. The file is never altered, so a hole that goes away gives its
 * floor back.
 */
#include "platform/navigation/detail/LiveMesh.h"

#include <bit>

#include "platform/navigation/detail/tiles/TileCells.h"

namespace Platform {
namespace {

constexpr int NearNodes = 1024, FarNodes = 16384;
/// A reference to a polygon has 32 bits, of which Detour wants 10 to tell a tile from the one that it replaced.
constexpr int PolygonsInAll = 1 << 22;

// The counter is shared by all meshes, so that two of them do not show the same number.
int NextVersion() {
    static int last = 0;
    return ++last;
}

}  // namespace

LiveMesh::LiveMesh(std::shared_ptr<const MeshFile> source) : file(std::move(source)), tileBytes(file->Tiles.size()) {
    // Detour numbers tiles with whole bits, hence the power of two. 5 tiles become 8, which leaves
    // 4194304 / 8 = 524288 polygons for each.
    const int tiles = static_cast<int>(std::bit_ceil(std::max<size_t>(file->Tiles.size(), 2)));
    const dtNavMeshParams params{{}, MeshFile::TileSize, MeshFile::TileSize, tiles, PolygonsInAll / tiles};
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(nearQuery.init(&mesh, NearNodes)) ||
        dtStatusFailed(farQuery.init(&mesh, FarNodes))) {
        throw Error("the navigation mesh is too large");
    }
    for (size_t i = 0; i < tileBytes.size(); ++i) PutTile(i, file->Tiles[i].Polygons);
    version = NextVersion();
}

void LiveMesh::PutTile(size_t index, std::string polygons) {
    const MeshFile::Tile& tile = file->Tiles[index];
    // The old tile has to leave while its bytes still exist, because Detour reads them to unlink
    // the neighbours. It also refuses a second tile in the same place.
    if (const dtTileRef old = mesh.getTileRefAt(tile.X, tile.Z, tile.Storey)) mesh.removeTile(old, nullptr, nullptr);
    std::string& bytes = tileBytes[index] = std::move(polygons);
    if (bytes.empty()) return;
    const bool fits = reinterpret_cast<const dtMeshHeader*>(bytes.data())->polyCount <= mesh.getParams()->maxPolys;
    // With flags of 0 Detour does not own the bytes, so they must stay put in tileBytes for as
    // long as the tile is in the mesh.
    if (!fits || dtStatusFailed(mesh.addTile(reinterpret_cast<unsigned char*>(bytes.data()),
                                             static_cast<int>(bytes.size()), 0, 0, nullptr))) {
        throw Error("the navigation tile {}, {} does not fit into its mesh", tile.X, tile.Z);
    }
}

void LiveMesh::SetHoles(std::span<const NavigationVolume> newHoles) {
    const auto noteMissing = [&](std::span<const NavigationVolume> these, std::span<const NavigationVolume> from) {
        for (const NavigationVolume& hole : these) {
            if (std::ranges::find(from, hole) == from.end()) NoteTilesUnder(hole);
        }
    };
    staleTiles.clear();
    // From holes A, B to B, C this notes the tiles under A, then those under C. B alone causes no
    // work.
    noteMissing(holes, newHoles);
    noteMissing(newHoles, holes);
    holes.assign(newHoles.begin(), newHoles.end());
    if (!staleTiles.empty()) version = NextVersion();

    for (const size_t index : staleTiles) {
        const MeshFile::Tile& tile = file->Tiles[index];
        TileCells cells;
        cells.Unpack(tile.Cells);
        // The cells come fresh from the file, so the holes that stayed must be cut again too.
        for (const NavigationVolume& hole : holes) cells.Carve(tile, hole, file->Walker);
        PutTile(index, cells.Trace(tile, file->Walker));
    }
}

void LiveMesh::NoteTilesUnder(const NavigationVolume& hole) {
    const Bounds bounds = BoundsOf(Widened(hole, file->Walker));
    const int left = TileAt(bounds.Min.x), right = TileAt(bounds.Max.x);
    const int near = TileAt(bounds.Min.z), far = TileAt(bounds.Max.z);
    const std::vector<MeshFile::Tile>& tiles = file->Tiles;
    // The tiles are sorted by Z, so the search can start at the first row and stop after the last;
    // X and height are tested one by one.
    size_t index = std::ranges::lower_bound(tiles, near, {}, &MeshFile::Tile::Z) - tiles.begin();
    for (; index < tiles.size() && tiles[index].Z <= far; ++index) {
        const MeshFile::Tile& tile = tiles[index];
        if (tile.X < left || tile.X > right || tile.Bottom > bounds.Max.y || tile.Top < bounds.Min.y) continue;
        if (std::ranges::find(staleTiles, index) == staleTiles.end()) staleTiles.push_back(index);
    }
}

dtQueryFilter LiveMesh::Avoiding(std::span<const std::string> areas, const OrderedMap<std::string, float>& costs,
                                 float groundCost) const {
    dtQueryFilter filter;
    filter.setAreaCost(MeshFile::PlainArea, groundCost);
    for (int i = 0; i < std::ssize(file->Areas); ++i) {
        // The first named area is number 2, with flag 1 << 1 = 2.
        const int area = MeshFile::PlainArea + 1 + i;
        if (const float* cost = costs.Find(file->Areas[i])) filter.setAreaCost(area, *cost);
        if (std::ranges::find(areas, file->Areas[i]) == areas.end()) continue;
        filter.setExcludeFlags(filter.getExcludeFlags() | MeshFile::FlagOf(area));
    }
    return filter;
}

std::string_view LiveMesh::AreaOf(dtPolyRef polygon) const {
    unsigned char area = 0;
    mesh.getPolyArea(polygon, &area);
    // A reference that Detour rejects leaves the area at 0 and gives empty text, just as plain
    // ground does.
    return area > MeshFile::PlainArea ? file->Areas.at(area - MeshFile::PlainArea - 1) : std::string_view();
}

}  // namespace Platform
