#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Sole.h"
#include "platform/navigation/NavigationBaker.h"

namespace Platform {

class LiveMesh;
class NavigationObstacle;
class NavigationSurface;

struct NavigationPoint {
    Vec3 Position;
    std::string_view Area;  ///< "Water"; empty on plain ground
};

/// A way over the mesh. Keep one and fill it again, and no search allocates.
struct NavigationPath {
    std::vector<Vec3> Corners;  ///< from the start to the end; empty when there is no way
    bool IsComplete = false;    ///< if not, it ends as near to the goal as it gets

    // What an agent needs to follow it.
    Vec3 Goal;
    std::vector<std::uint32_t> Polygons;
};

/// Answers questions about the mesh of the live NavigationSurface. Without one, nothing is found.
class Navigation final : public Sole<Navigation> {
public:
    /// The nearest point of the mesh within `radius`.
    static std::optional<NavigationPoint> Nearest(Vec3 point, float radius);

    /// Both ends are snapped to the mesh first. True also for a path that falls short of its goal.
    static bool FindPath(Vec3 from, Vec3 to, NavigationPath& path, std::span<const std::string> avoidedAreas = {});

private:
    friend class NavigationAgent;
    friend class NavigationObstacle;
    friend class NavigationSurface;

    /// The mesh with the obstacles carved out of it; null when there is none. Carving waits until someone asks, so
    /// that it is never late and costs nothing while nobody walks.
    static LiveMesh* Mesh();
    void Carve(LiveMesh& mesh);

    std::vector<NavigationSurface*> surfaces;  ///< the last one counts
    std::vector<NavigationObstacle*> obstacles;
    std::vector<NavigationVolume> holes;
    bool obstaclesChanged = false;
    bool obstaclesMoved = false;
    double carvedAt = 0;
};

void RegisterNavigationTypes();

}  // namespace Platform
