/*
 * Turns triangles and marked volumes into the bytes of a mesh file. The source is first shared out
 * into one job per touched tile, then threads draw jobs from a common counter, and the results are
 * joined in the order of the jobs, whichever thread was done first. Jobs point into the source, so
 * it must stay unchanged until the last worker has finished.
 */
#include "platform/navigation/NavigationBaker.h"

#include <atomic>
#include <future>
#include <map>

#include "platform/core/Error.h"
#include "platform/core/FunctionRef.h"
#include "platform/navigation/detail/tiles/TileCells.h"
#include "platform/navigation/detail/tiles/TileJob.h"

namespace Platform {
namespace {

constexpr int NoFloor = 0;

int AreaNumber(std::vector<std::string>& names, const std::string& name) {
    // A name not yet listed gets the index just past the end. With "Water" and "Mud" listed, "Mud"
    // gives PlainArea + 2 and a new name PlainArea + 3. The limit is therefore hit just by a new
    // name on a full list.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == MeshFile::MostNamedAreas)
        throw Error("a navigation mesh has at most {} areas", MeshFile::MostNamedAreas);
    if (index == std::ssize(names)) names.push_back(name);
    return MeshFile::PlainArea + 1 + static_cast<int>(index);
}

/// In the order of the file.
std::vector<TileJob> ShareOut(const NavigationSource& source, std::vector<std::string>& areaNames) {
    // Keyed by z before x, so the tiles come out row by row.
    std::map<std::pair<int, int>, TileJob> jobs;
    // Something just outside a tile is given to that tile as well, as far out as the border for
    // this walker.
    const float margin = TileJob::Border(source.Walker) * MeshFile::CellSize;
    const auto forEachTouched = [&](const Bounds& bounds, FunctionRef<void(TileJob&)> add) {
        if (!IsFinite(bounds.Size())) throw Error("something from {} to {} cannot be baked", bounds.Min, bounds.Max);
        // For something beyond the limits, low passes high: with a limit at 10 m and a low of 199
        // m the loops find no tile, unless both fall into the same one.
        const Vec3 low = glm::max(bounds.Min - margin, source.Limits.Min);
        const Vec3 high = glm::min(bounds.Max + margin, source.Limits.Max);
        for (int z = TileAt(low.z); z <= TileAt(high.z); ++z) {
            for (int x = TileAt(low.x); x <= TileAt(high.x); ++x) {
                add(jobs.try_emplace({z, x}, TileJob{x, z}).first->second);
            }
        }
    };
    // One or two corners left over at the end make no triangle and are passed over.
    for (size_t first = 0; first + 2 < source.Triangles.size(); first += 3) {
        const Vec3* corners = &source.Triangles[first];
        Bounds bounds;
        for (int i = 0; i < 3; ++i) bounds.Include(corners[i]);
        forEachTouched(bounds, [&](TileJob& job) { job.Triangles.push_back(corners); });
    }
    const auto mark = [&](const NavigationVolume& volume, int area) {
        forEachTouched(BoundsOf(volume), [&](TileJob& job) { job.Marks.emplace_back(&volume, area); });
    };
    for (const NavigationSource::Area& area : source.Areas) mark(area.Volume, AreaNumber(areaNames, area.Name));
    // Queued after the areas, so that a blocked volume has the last word where it overlaps a named
    // one.
    for (const NavigationVolume& volume : source.Blocked) mark(volume, NoFloor);

    std::vector<TileJob> list;
    for (auto& entry : jobs) list.push_back(std::move(entry.second));
    return list;
}

}  // namespace

void NavigationSource::AddBox(const Pose& pose, Vec3 size) {
    // The columns are the half edges of the box. A negative size would put faces on the wrong side
    // and turn them inwards, hence the abs.
    const Mat3 half(ToMatrix({}, glm::abs(size) / 2.f));
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            // Taking `side` into u as well turns the winding round with the face, so Cross(b - a,
            // c - a) points outwards on both sides.
            const Vec3 middle = half[axis] * side, u = half[(axis + 1) % 3] * side, v = half[(axis + 2) % 3];
            for (const Vec3& corner : {-u - v, u - v, u + v, -u - v, u + v, v - u})
                Triangles.push_back(pose * (middle + corner));
        }
    }
}

std::string BakeNavigation(const NavigationSource& source) {
    MeshFile file{source.Walker};
    const std::vector<TileJob> jobs = ShareOut(source, file.Areas);
    // Each job has its own slot before the threads start, so they can write without a lock.
    std::vector<std::vector<MeshFile::Tile>> results(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) results[i] = jobs[i].Bake(source.Walker);
    };
    // hardware_concurrency may return 0 where the number is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    // An error in a worker is thrown again here. The remaining futures then wait for their threads
    // as they are destroyed, before the locals that those threads use.
    for (std::future<void>& worker : workers) worker.get();

    for (std::vector<MeshFile::Tile>& storeys : results) std::ranges::move(storeys, std::back_inserter(file.Tiles));
    return file.Write();
}

}  // namespace Platform
