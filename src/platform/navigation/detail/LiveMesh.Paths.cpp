/*
 * Finds places and paths on the mesh with Detour. A path goes through three stages: a search for
 * the polygons from start to end, shortcuts that replace stretches of them by straight lines, and
 * last the corners of the tightest line through what remains. The later stages work on the list of
 * polygons that the earlier ones leave, so their order matters.
 */
#include "platform/navigation/detail/LiveMesh.h"

#include <glm/gtc/type_ptr.hpp>

namespace Platform {
namespace {

constexpr float NearGoal = 60;              ///< m
constexpr float FarthestGoalFromMesh = 40;  ///< m
constexpr float LargestRadius = 1000;       ///< m
constexpr int MostCorners = 256;
/// Over how many corners a shortcut is looked for.
constexpr int LongestShortcut = 6;

struct Corners {
    std::array<Vec3, MostCorners> Points;
    // Detour gives 0 for the corner at the end of the path, which enters no further polygon.
    std::array<dtPolyRef, MostCorners> Polygons;  ///< the one that is entered at each
    int Count = 0;

    void Find(const dtNavMeshQuery& query, Vec3 from, Vec3 to, std::span<const dtPolyRef> path, int most) {
        query.findStraightPath(&from.x, &to.x, path.data(), static_cast<int>(path.size()), &Points[0].x, nullptr,
                               Polygons.data(), &Count, most);
    }
};

}  // namespace

MeshPlace LiveMesh::Nearest(Vec3 point, float radius, const dtQueryFilter& filter) const {
    // Written as a negation so that a radius that is not a number is refused too.
    if (!IsFinite(point) || !(radius >= 0)) return {};
    // The mesh lies within a cell's height of the floor that it stands for.
    const Vec3 reach = Vec3(std::min(radius, LargestRadius)) + Up * MeshFile::CellHeight;
    MeshPlace place;
    nearQuery.findNearestPoly(&point.x, &reach.x, &filter, &place.Polygon, &place.Position.x);
    // The search covers a box, whose corners lie farther out than the radius. With a radius of 2
    // m, a place 1.9 m off along both x and z is in the box but about 2.7 m away.
    return place && Distance(place.Position, point) <= reach.y ? place : MeshPlace();
}

bool LiveMesh::FindPath(Vec3 from, Vec3 to, const dtQueryFilter& filter, NavigationPath& path) {
    path.Corners.clear();
    path.Polygons.clear();
    path.IsComplete = false;
    path.Goal = to;
    const MeshPlace start = Nearest(from, FarthestFromMesh, filter);
    if (!start) return false;
    MeshPlace end = Nearest(to, FarthestFromMesh, filter);
    // A goal may lie well off the mesh, such as on a roof, but the start may not. The narrow
    // search comes first, so the wide one is made just when needed.
    if (!end) end = Nearest(to, FarthestGoalFromMesh, filter);
    if (!end) return false;

    std::array<dtPolyRef, LongestPath> found;
    int count = 0;
    const dtNavMeshQuery& query = Length(Flat(to - from)) < NearGoal ? nearQuery : farQuery;
    query.findPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x, &filter, found.data(), &count,
                   LongestPath);
    if (count == 0) return false;
    path.Polygons.assign(found.begin(), found.begin() + count);
    path.IsComplete = path.Polygons.back() == end.Polygon;
    // The search ended short of the goal, so the end moves to the point of the last polygon that
    // is nearest to it. PullTaut needs an end that lies in the last polygon.
    if (!path.IsComplete) query.closestPointOnPoly(path.Polygons.back(), &to.x, &end.Position.x, nullptr);
    CutCorners(start.Position, end.Position, filter, path.Polygons);
    PullTaut(start.Position, end.Position, path.Polygons, path.Corners);
    return true;
}

// The search goes from edge to edge, so over open ground its way bends round the corners of tiles.
void LiveMesh::CutCorners(Vec3 from, Vec3 to, const dtQueryFilter& filter, std::vector<dtPolyRef>& polygons) {
    // A corner lies on the edge of its polygon, where a ray cannot tell inside from outside.
    constexpr float Inset = 0.02f;  ///< m
    // Moves a point 2 cm towards the mean of the polygon's corners, which is inside because the
    // polygons are convex. The lookup does not check the reference, so it has to be a valid one.
    const auto within = [&](Vec3 point, dtPolyRef polygon) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* shape = nullptr;
        mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &shape);
        Vec3 sum;
        for (int i = 0; i < shape->vertCount; ++i) sum += glm::make_vec3(&tile->verts[shape->verts[i] * 3]);
        return MoveTowards(point, sum / static_cast<float>(shape->vertCount), Inset);
    };
    // Where some ground is dearer than other, a straight line is a shortcut only if it costs no more than the way that
    // it would replace.
    bool weighed = false;
    // With a cost of 1 everywhere the straight line cannot be dearer, and the extra rays are
    // saved.
    for (int area = MeshFile::PlainArea; area <= MeshFile::PlainArea + std::ssize(file->Areas); ++area)
        weighed = weighed || filter.getAreaCost(area) != 1;
    const auto costOf = [&](dtPolyRef polygon, Vec3 start, Vec3 end) {
        dtRaycastHit ray{};
        nearQuery.raycast(polygon, &start.x, &end.x, &filter, DT_RAYCAST_USE_COSTS, &ray);
        return ray.pathCost;
    };
    // One buffer for all calls, so two threads must not be in here at once.
    static Corners ahead;
    std::array<dtPolyRef, LongestPath> line;
    for (size_t first = 0;;) {
        // The start and up to six corners after it. Fewer than three points mean that the way is
        // already straight.
        ahead.Find(nearQuery, from, to, std::span(polygons).subspan(first), LongestShortcut + 1);
        if (ahead.Count < 3) return;
        const auto indexOf = [&](int corner) -> size_t {
            // The end has no polygon of its own in the list, so the last one of the path stands
            // in.
            const dtPolyRef polygon = ahead.Polygons[corner] ? ahead.Polygons[corner] : polygons.back();
            return std::find(polygons.begin() + first, polygons.end(), polygon) - polygons.begin();
        };
        const Vec3 start = within(from, polygons[first]);
        int reached = ahead.Count - 1;
        // The farthest corner is tried first, for the longest shortcut. Corner 1 is left out,
        // since the way to it is straight as it is.
        for (; reached > 1; --reached) {
            const size_t last = indexOf(reached);
            const Vec3 end = within(ahead.Points[reached], polygons[last]);
            float hit = 0;
            int count = 0;
            nearQuery.raycast(polygons[first], &start.x, &end.x, &filter, &hit, nullptr, line.data(), &count,
                              LongestPath);
            // A hit below 1 is a wall before the end. The ray ignores heights, so it may also end
            // on another storey; the last polygon has to be the wanted one.
            if (hit < 1 || count == 0 || line[count - 1] != polygons[last]) continue;
            if (weighed) {
                float way = 0;
                // Adds up the cost of the present way, leg by leg, from the start to the corner
                // that the shortcut would reach.
                for (int corner = 0; corner < reached; ++corner) {
                    const size_t at = corner == 0 ? first : indexOf(corner);
                    way += costOf(polygons[at], within(ahead.Points[corner], polygons[at]), ahead.Points[corner + 1]);
                }
                if (costOf(polygons[first], start, end) > way) continue;
            }
            // The path must still fit its limit. Of 10 polygons with first = 2 and last = 6, five
            // go; a line of 3 in their place makes 8.
            if (polygons.size() - (last + 1 - first) + count > LongestPath) continue;
            polygons.insert(polygons.erase(polygons.begin() + first, polygons.begin() + last + 1), line.begin(),
                            line.begin() + count);
            break;
        }
        // On from the first corner that is left.
        ahead.Find(nearQuery, from, to, std::span(polygons).subspan(first), 3);
        // If the next corner lies in the same polygon, going on would make no headway and the loop
        // would not end.
        if (ahead.Count < 3 || indexOf(1) == first) return;
        first = indexOf(1);
        from = ahead.Points[1];
    }
}

void LiveMesh::PullTaut(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::vector<Vec3>& corners) const {
    // Shared between calls like the buffer in CutCorners, with the same rule for threads.
    static Corners taut;
    // A path with more corners than the buffer holds is cut off there.
    taut.Find(nearQuery, from, to, polygons, MostCorners);
    corners.assign(taut.Points.begin(), taut.Points.begin() + taut.Count);
}

}  // namespace Platform
