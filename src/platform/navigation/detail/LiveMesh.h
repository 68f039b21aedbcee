#pragma once

#include <DetourNavMeshQuery.h>

#include "platform/core/OrderedMap.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/detail/tiles/MeshFile.h"

namespace Platform {

/// A point and the polygon that it lies on.
struct MeshPlace {
    dtPolyRef Polygon = 0;
    Vec3 Position;

    explicit operator bool() const { return Polygon != 0; }
};

/// A navigation mesh that can be searched, and have holes cut into it.
class LiveMesh {
public:
    static constexpr int LongestPath = 1024;      ///< polygons
    static constexpr float FarthestFromMesh = 4;  ///< m at which one still counts as on it

    explicit LiveMesh(std::shared_ptr<const MeshFile> source);

    /// Differs for every mesh, and after every change to one.
    int Version() const { return version; }
    dtNavMeshQuery& Query() { return nearQuery; }
    dtQueryFilter Avoiding(std::span<const std::string> areas) const { return Avoiding(areas, {}, 1); }
    /// Also weighs each metre of the named areas by its cost, and of plain ground by `groundCost`.
    dtQueryFilter Avoiding(std::span<const std::string> areas, const OrderedMap<std::string, float>& costs,
                           float groundCost) const;

    MeshPlace Nearest(Vec3 point, float radius, const dtQueryFilter& filter) const;
    std::string_view AreaOf(dtPolyRef polygon) const;
    bool FindPath(Vec3 from, Vec3 to, const dtQueryFilter& filter, NavigationPath& path);
    /// Replaces each stretch that can be walked in a straight line with the polygons under that line.
    void CutCorners(Vec3 from, Vec3 to, const dtQueryFilter& filter, std::vector<dtPolyRef>& polygons);
    /// The corners of the taut way through a row of polygons, with both ends.
    void PullTaut(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::vector<Vec3>& corners) const;

    /// Makes these the only holes. Only the tiles under those that came or went are traced again.
    void SetHoles(std::span<const NavigationVolume> newHoles);

private:
    void PutTile(size_t index, std::string polygons);
    void NoteTilesUnder(const NavigationVolume& hole);

    std::shared_ptr<const MeshFile> file;
    std::vector<std::string> tileBytes;  ///< Detour works in these
    dtNavMesh mesh;
    /// A goal that cannot be reached makes a search use all of its nodes, so one for a near goal gets few.
    dtNavMeshQuery nearQuery, farQuery;
    std::vector<NavigationVolume> holes;
    std::vector<size_t> staleTiles;
    int version = 0;
};

}  // namespace Platform
