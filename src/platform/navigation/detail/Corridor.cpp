/*
 * Keeps a path attached to a walker at the least cost that will do. If neither the walker nor the
 * mesh has changed, the last answer stands. Otherwise the start of the path is trimmed or joined
 * to the new position, and a full search is made when that fails or the path is no longer good.
 */
#include "platform/navigation/detail/Corridor.h"

namespace Platform {
namespace {

constexpr float SamePlace = 0.05f;  ///< m

/// Walks over the mesh to `to`, and puts the polygons on the way in front of what is left of the path.
bool Rejoin(LiveMesh& mesh, NavigationPath& path, const MeshPlace& to, const dtQueryFilter& filter) {
    std::array<dtPolyRef, 16> walked;
    int count = 0;
    Vec3 reached;
    mesh.Query().moveAlongSurface(path.Polygons.front(), &path.Corners.front().x, &to.Position.x, &filter, &reached.x,
                                  walked.data(), &count, std::size(walked));
    // A walk that was blocked, or ran out of room in the array, does not end in the wanted
    // polygon.
    if (count == 0 || walked[count - 1] != to.Polygon) return false;
    // Looks for the last polygon of the walk that is on the path. With a path A B C D and a walk A
    // B X, that is B: A is dropped and X put in front, which gives X B C D.
    for (int i = count - 1; i >= 0; --i) {
        const auto shared = std::ranges::find(path.Polygons, walked[i]);
        if (shared == path.Polygons.end()) continue;
        const auto rest = path.Polygons.erase(path.Polygons.begin(), shared);
        path.Polygons.insert(rest, walked.rend() - count, walked.rend() - i - 1);
        return true;
    }
    return false;
}

}  // namespace

bool Corridor::Plan(LiveMesh& mesh, Vec3 from, Vec3 goal, const dtQueryFilter& filter) {
    // Noted before the search and kept if it fails, so that Follow tries again once the walker or
    // the mesh has changed.
    hasGoal = true;
    followedTo = from;
    meshVersion = mesh.Version();
    return mesh.FindPath(from, goal, filter, path);
}

void Corridor::Adopt(const NavigationPath& found) {
    path = found;
    hasGoal = true;
    followedTo = path.Corners.front();
    // 0 means that the version is unknown: the polygons are then checked one by one, and an
    // incomplete path is not rejected for that alone.
    meshVersion = 0;
}

void Corridor::Clear() {
    hasGoal = false;
}

bool Corridor::IsStillGood(LiveMesh& mesh, const dtQueryFilter& filter) const {
    if (path.Corners.empty()) return false;
    if (meshVersion == mesh.Version()) return true;
    // A change may have opened the rest of the way.
    if (!path.IsComplete && meshVersion != 0) return false;
    // The filter is asked too, so a path through an area that is now avoided is given up.
    return std::ranges::all_of(path.Polygons,
                               [&](dtPolyRef polygon) { return mesh.Query().isValidPolyRef(polygon, &filter); });
}

bool Corridor::Follow(LiveMesh& mesh, Vec3 position, const dtQueryFilter& filter) {
    if (!hasGoal) return false;
    // A failed plan is remembered as well: its corners are empty, and the answer stays false
    // without a new search.
    if (meshVersion == mesh.Version() && Distance(position, followedTo) < SamePlace) return !path.Corners.empty();
    if (!IsStillGood(mesh, filter)) return Plan(mesh, position, path.Goal, filter);

    const MeshPlace place = mesh.Nearest(position, LiveMesh::FarthestFromMesh, filter);
    // The path is kept, so it can be taken up again when the walker is back on the mesh.
    if (!place) return false;
    const bool isOnPath = std::ranges::find(path.Polygons, place.Polygon) != path.Polygons.end();
    if (isOnPath) {
        path.Polygons.erase(path.Polygons.begin(), std::ranges::find(path.Polygons, place.Polygon));
    } else if (!Rejoin(mesh, path, place, filter)) {
        return Plan(mesh, position, path.Goal, filter);
    }
    // A copy, because PullTaut refills the corners.
    const Vec3 end = path.Corners.back();
    // Polygons put in front by Rejoin follow the walker's own way, which may be a detour.
    if (!isOnPath) mesh.CutCorners(place.Position, end, filter, path.Polygons);
    mesh.PullTaut(place.Position, end, path.Polygons, path.Corners);
    // Some links between tiles lead one way only, so the way back to the path may turn out to be none.
    if (path.Corners.empty() || Length(Flat(path.Corners.back() - end)) > SamePlace) {
        return Plan(mesh, position, path.Goal, filter);
    }
    followedTo = position;
    meshVersion = mesh.Version();
    return true;
}

}  // namespace Platform
