#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Component.h"

namespace Platform {

class Corridor;

/// Plans the way for its object, and never moves it: the plan follows wherever the object goes. Disabled or off the
/// mesh, it has no path and takes none.
class NavigationAgent final : public Component {
public:
    struct Sample : NavigationPoint {
        bool EndedEarly = false;  ///< before that distance, the path breaks off short of its goal
    };

    float Speed = 3.5f;              ///< m/s, of the desired velocity
    float StoppingDistance = 0.1f;   ///< m from the end, within which that velocity is zero
    std::vector<std::string> Avoid;  ///< the areas that it keeps out of
    /// What a metre of each named area costs it against one of plain ground: it takes a longer way where that is
    /// cheaper. 1 for those not named.
    OrderedMap<std::string, float> AreaCosts;
    float GroundCost = 1;  ///< of a metre of plain ground, that has no area

    NavigationAgent();
    ~NavigationAgent() override;
    static void Describe(Fields<NavigationAgent>& fields);

    bool IsOnMesh() const;

    /// Plans at once, and says whether there is a path; one that falls short counts. Cheap to repeat with one point.
    bool SetDestination(Vec3 point);
    /// Only looks for a path from here.
    bool FindPath(Vec3 to, NavigationPath& path) const;
    bool SetPath(const NavigationPath& path);
    void ClearPath();

    bool HasPath() const;
    bool IsPathComplete() const;
    /// Where the path ends. Without one, this and the next corner are the object's own position.
    Vec3 Destination() const;
    /// The point to head for now.
    Vec3 NextCorner() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// Towards the next corner; zero when stopped, arrived or without a path.
    Vec3 DesiredVelocity() const;
    /// The point of the path that lies so far ahead, or else its end; without a path, the one underfoot.
    Sample SampleAhead(float distance) const;

    /// Keeps the path. A new one, or enabling the agent again, ends the stop.
    void Stop() { stopped = true; }
    bool IsStopped() const { return stopped; }

private:
    void OnEnabled() override { stopped = false; }
    void OnDisabled() override { ClearPath(); }

    /// Brings the path up to where the object is now, and says whether there is one.
    bool Follow() const;
    std::span<const Vec3> Corners() const;

    std::unique_ptr<Corridor> corridor;
    bool stopped = false;
};

}  // namespace Platform
