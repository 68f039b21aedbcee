/*
 * Bakes the triangles of one square into tiles, one for each storey, by way of Recast. Triangles
 * become solid spans, the spans become open floors, and marks and erosion then change the areas of
 * those floors. Recast splits the result into layers that do not overlap themselves, and
 * MakeStorey packs and traces each of them through TileCells.
 */
#include "platform/navigation/detail/tiles/TileJob.h"

#include <Recast.h>

#include <memory>

#include "platform/core/Error.h"
#include "platform/navigation/detail/tiles/TileCells.h"

namespace Platform {
namespace {

// Carries Recast's own free function, so that an error thrown halfway through a bake still
// releases everything.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The box that a tile's cells fill.
Bounds SpaceOf(const TileJob& job, int border) {
    // Floors are rounded up to the next cell. Cells that end just above round heights leave those where they are.
    constexpr float Lift = 1e-3f;  ///< m
    Bounds heights;
    for (const Vec3* corners : job.Triangles) {
        for (int i = 0; i < 3; ++i) heights.Include(corners[i]);
    }
    const Vec3 corner(job.X * MeshFile::TileSize, 0, job.Z * MeshFile::TileSize), margin(border * MeshFile::CellSize);
    // Starting from whole metres keeps the cell heights of neighbouring tiles in line, as a metre
    // is 10 cells. A lowest point of 0.3 gives -0.999, and a floor at 0.5 is then rounded to
    // 0.501.
    return {WithY(corner - margin, std::floor(heights.Min.y) - 1 + Lift),
            WithY(corner + MeshFile::TileSize + margin, heights.Max.y + 1)};
}

void Mark(rcContext& context, const NavigationVolume& volume, int area, rcCompactHeightfield& floors) {
    const Pose pose{volume.Center, AngleAxis(volume.Yaw, Up)};
    const Vec3 half = volume.Size / 2.f;
    // The corners must follow each other around the box, since Recast takes them as a polygon seen
    // from above. It leaves cells that are no floor as they are, so a mark cannot create ground.
    const Vec3 outline[] = {pose * Vec3(-half.x, 0, -half.z), pose * Vec3(-half.x, 0, half.z),
                            pose * Vec3(half.x, 0, half.z), pose * Vec3(half.x, 0, -half.z)};
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, volume.Center.y - half.y, volume.Center.y + half.y, area, floors);
}

MeshFile::Tile MakeStorey(const TileJob& job, int storey, const rcHeightfieldLayer& layer,
                          const NavigationWalker& walker) {
    TileCells cells;
    std::copy_n(layer.heights, TileCells::Count, cells.Heights.begin());
    std::copy_n(layer.areas, TileCells::Count, cells.Areas.begin());
    std::copy_n(layer.cons, TileCells::Count, cells.Links.begin());
    // Packing has to come before Trace, which uses the cells up. Their heights count from the
    // bottom of this layer, not of the whole space.
    MeshFile::Tile tile{job.X, job.Z, storey, layer.bmin[1], layer.bmax[1], cells.Pack()};
    tile.Polygons = cells.Trace(tile, walker);
    return tile;
}

}  // namespace

std::vector<MeshFile::Tile> TileJob::Bake(const NavigationWalker& walker) const {
    if (Triangles.empty()) return {};
    const int border = Border(walker), side = MeshFile::TileCells + 2 * border;
    // The height is rounded up so that no ceiling is taken for higher than it is.
    const int height = CeilToInt(walker.Height / MeshFile::CellHeight),
              step = RoundToInt(walker.Step / MeshFile::CellHeight);
    const Bounds space = SpaceOf(*this, border);
    const auto require = [&](bool succeeded) {
        if (!succeeded) throw Error("the navigation tile at {} cannot be baked", space.Center());
    };
    rcContext context(false);

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *solid, side, side, &space.Min.x, &space.Max.x, MeshFile::CellSize,
                                MeshFile::CellHeight));
    const float leastUp = std::cos(Radians(walker.Slope));
    for (const Vec3* corners : Triangles) {
        // At a slope of 45 degrees the normal needs a y of at least 0.707. Triangles that face
        // down or are too steep still go in, as solid obstacles.
        const bool isFloor = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])).y >= leastUp;
        require(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x,
                                    isFloor ? MeshFile::PlainArea : RC_NULL_AREA, *solid, step));
    }
    // This filter can turn spans into floor, so it runs before the two that take floor away.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterLedgeSpans(&context, height, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, height, step, *solid, *floors));
    // Where marks overlap, the later one wins.
    for (const auto& [volume, area] : Marks) Mark(context, *volume, area, *floors);
    require(rcErodeWalkableArea(&context, CeilToInt(walker.Radius / MeshFile::CellSize), *floors));

    const Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    require(rcBuildHeightfieldLayers(&context, *floors, border, height, *layers));
    std::vector<MeshFile::Tile> storeys;
    for (int i = 0; i < layers->nlayers; ++i) {
        // Numbered by the storeys kept so far: if the middle one of three layers has no polygons,
        // the others become 0 and 1.
        MeshFile::Tile storey = MakeStorey(*this, static_cast<int>(storeys.size()), layers->layers[i], walker);
        if (!storey.Polygons.empty()) storeys.push_back(std::move(storey));
    }
    return storeys;
}

}  // namespace Platform
