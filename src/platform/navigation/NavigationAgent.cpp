/*
 * Steers by a path that is brought up to date when someone asks about it. The getters go through
 * Follow, which lets the corridor catch up with the object's position, or plan again, before the
 * corners are read. The filter is made from the agent's areas and costs on every such call.
 * Stopping silences the desired velocity and leaves the path alone.
 */
#include "platform/navigation/NavigationAgent.h"

#include "platform/navigation/detail/Corridor.h"

namespace Platform {
namespace {

constexpr float LegReach = 0.3f;  // m
constexpr size_t LegsInView = 5;

/// Whoever is this near to a later leg of the path has passed the corners before it. Otherwise one who turns slowly
/// would circle round a corner, and one on a sliver of a polygon would be sent back to its tip again and again.
bool IsOnLeg(Vec3 point, Vec3 from, Vec3 to) {
    // For a leg from x = 0 to x = 10 and a point at x = 4 that is 0.2 m to the side, `along` is 4
    // and the distance 0.2, so it is on the leg. A point behind the start is measured from the
    // start.
    const float along = Dot(point - from, Normalized(to - from));
    return Distance(point, MoveTowards(from, to, std::max(along, 0.f))) <= LegReach;
}

}  // namespace

// Defined here, as is the destructor, because the header just declares Corridor and unique_ptr
// needs the whole type to delete it.
NavigationAgent::NavigationAgent() : corridor(std::make_unique<Corridor>()) {}
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::Describe(Fields<NavigationAgent>& fields) {
    fields.Add("Speed", &NavigationAgent::Speed);
    fields.Add("StoppingDistance", &NavigationAgent::StoppingDistance);
    fields.Add("Avoid", &NavigationAgent::Avoid);
    fields.Add("AreaCosts", &NavigationAgent::AreaCosts);
    fields.Add("GroundCost", &NavigationAgent::GroundCost, AtLeast(1));
    // As of the last time that the game asked: looking at an agent must not make it plan.
    fields.Watch("corners", [](NavigationAgent& self) {
        return self.corridor->HasGoal() ? self.corridor->Path().Corners : std::vector<Vec3>();
    });
    fields.Watch("stopped", &NavigationAgent::stopped);
    fields.Method("SetDestination", &NavigationAgent::SetDestination);
    fields.Method("Stop", &NavigationAgent::Stop);
}

bool NavigationAgent::IsOnMesh() const {
    const LiveMesh* mesh = IsLive() ? Navigation::Mesh() : nullptr;
    return mesh && mesh->Nearest(Position(), LiveMesh::FarthestFromMesh, mesh->Avoiding(Avoid, AreaCosts, GroundCost));
}

bool NavigationAgent::SetDestination(Vec3 point) {
    LiveMesh* mesh = IsLive() ? Navigation::Mesh() : nullptr;
    if (!mesh) return false;
    // The points are compared exactly, so a goal that shifts a little is planned for anew. The
    // same goal needs no new plan while Follow still finds a way.
    const bool isPlanned = corridor->HasGoal() && corridor->Path().Goal == point && Follow();
    if (!isPlanned && !corridor->Plan(*mesh, Position(), point, mesh->Avoiding(Avoid, AreaCosts, GroundCost))) {
        // Plan has noted the goal even though it failed; left there, later questions would search
        // for it again.
        ClearPath();
        return false;
    }
    stopped = false;
    return true;
}

bool NavigationAgent::FindPath(Vec3 to, NavigationPath& path) const {
    if (LiveMesh* mesh = IsLive() ? Navigation::Mesh() : nullptr)
        return mesh->FindPath(Position(), to, mesh->Avoiding(Avoid, AreaCosts, GroundCost), path);
    path = {};
    return false;
}

bool NavigationAgent::SetPath(const NavigationPath& path) {
    // Cleared before the checks, so a path that is refused leaves the agent without any.
    ClearPath();
    // The corridor reads the first corner and the first polygon, so neither list may be empty.
    if (!IsLive() || path.Corners.empty() || path.Polygons.empty()) return false;
    corridor->Adopt(path);
    if (!Follow()) {
        ClearPath();
        return false;
    }
    stopped = false;
    return true;
}

void NavigationAgent::ClearPath() {
    corridor->Clear();
}

std::span<const Vec3> NavigationAgent::Corners() const {
    // A view into the corridor's own list: it holds until the path next changes.
    return Follow() ? corridor->Path().Corners : std::span<const Vec3>();
}

bool NavigationAgent::Follow() const {
    LiveMesh* mesh = corridor->HasGoal() ? Navigation::Mesh() : nullptr;
    return mesh && corridor->Follow(*mesh, Position(), mesh->Avoiding(Avoid, AreaCosts, GroundCost));
}

bool NavigationAgent::HasPath() const {
    return Follow();
}

bool NavigationAgent::IsPathComplete() const {
    return Follow() && corridor->Path().IsComplete;
}

Vec3 NavigationAgent::Destination() const {
    const std::span<const Vec3> corners = Corners();
    return corners.empty() ? Position() : corners.back();
}

Vec3 NavigationAgent::NextCorner() const {
    const std::span<const Vec3> corners = Corners();
    if (corners.empty()) return Position();
    // From the farthest leg in view back to the second. With four corners it tries the leg from 2
    // to 3, then that from 1 to 2, and otherwise heads for corner 1.
    for (size_t leg = std::min(corners.size() - 1, LegsInView); leg > 1; --leg) {
        if (IsOnLeg(corners.front(), corners[leg - 1], corners[leg])) return corners[leg];
    }
    return corners[corners.size() > 1 ? 1 : 0];
}

float NavigationAgent::RemainingDistance() const {
    const std::span<const Vec3> corners = Corners();
    float distance = 0;
    for (size_t i = 1; i < corners.size(); ++i) distance += Distance(corners[i - 1], corners[i]);
    return distance;
}

Vec3 NavigationAgent::DesiredVelocity() const {
    if (stopped || RemainingDistance() <= StoppingDistance) return Zero;
    // Flattened, so that the height of the object above the corner takes nothing from its speed
    // over the ground.
    return Normalized(Flat(NextCorner() - Position())) * Speed;
}

NavigationAgent::Sample NavigationAgent::SampleAhead(float distance) const {
    const std::span<const Vec3> corners = Corners();
    Vec3 point = corners.empty() ? Position() : corners.front();
    // With corners at 0, 3 and 7 m and a distance of 5, the first leg uses up 3 and the second
    // ends at 5 m. A distance left above 0 means that the path was too short.
    for (size_t i = 1; i < corners.size() && distance > 0; ++i) {
        point = MoveTowards(point, corners[i], distance);
        distance -= Distance(corners[i - 1], corners[i]);
    }
    // The line between two corners knows nothing of the heights on the way.
    return {Navigation::Nearest(point, LiveMesh::FarthestFromMesh).value_or(NavigationPoint{point}),
            distance > 0 && !corners.empty() && !IsPathComplete()};
}

}  // namespace Platform
