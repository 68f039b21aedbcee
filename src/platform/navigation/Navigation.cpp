/*
 * Answers questions about the mesh through one accessor, which takes the surface that was enabled
 * last and brings its holes up to date before handing it out. In the meantime obstacles just raise
 * flags, and the next question gathers their boxes.
 */
#include "platform/navigation/Navigation.h"

#include "platform/content/Types.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/detail/LiveMesh.h"

namespace Platform {
namespace {

/// Tracing a tile takes a good part of a millisecond, so a hole follows a moving obstacle only this often.
constexpr double CarvePeriod = 0.25;  // s

}  // namespace

std::optional<NavigationPoint> Navigation::Nearest(Vec3 point, float radius) {
    const LiveMesh* mesh = Mesh();
    const MeshPlace place = mesh ? mesh->Nearest(point, radius, {}) : MeshPlace();
    if (!place) return {};
    return NavigationPoint{place.Position, mesh->AreaOf(place.Polygon)};
}

bool Navigation::FindPath(Vec3 from, Vec3 to, NavigationPath& path, std::span<const std::string> avoidedAreas) {
    if (LiveMesh* mesh = Mesh()) return mesh->FindPath(from, to, mesh->Avoiding(avoidedAreas), path);
    path = {};
    return false;
}

LiveMesh* Navigation::Mesh() {
    Navigation& self = Current();
    LiveMesh* mesh = self.surfaces.empty() ? nullptr : self.surfaces.back()->Live();
    if (mesh) self.Carve(*mesh);
    return mesh;
}

void Navigation::Carve(LiveMesh& mesh) {
    const bool followsMoves = obstaclesMoved && Time::ExactNow() >= carvedAt + CarvePeriod;
    // Changes are carved at once, while moves wait for the period: if moves were last carved at 10
    // s, one at 10.1 s counts from the first question at 10.25 s on. The exchange comes first, so
    // the flag is cleared in either case.
    if (!std::exchange(obstaclesChanged, false) && !followsMoves) return;
    if (followsMoves) {
        obstaclesMoved = false;
        carvedAt = Time::ExactNow();
    }
    holes.clear();
    // Without followsMoves, obstacles hand back the boxes they already had, and obstaclesMoved
    // stays set for a later carve.
    for (NavigationObstacle* obstacle : obstacles) holes.push_back(obstacle->Hole(followsMoves));
    mesh.SetHoles(holes);
}

void RegisterNavigationTypes() {
    Types::Register<NavigationSurface, NavigationAgent, NavigationObstacle>();
    Types::RegisterAssets<NavigationMesh>();
}

}  // namespace Platform
