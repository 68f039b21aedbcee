#pragma once

#include "platform/navigation/detail/LiveMesh.h"

namespace Platform {

/// A path whose start is dragged along by someone who walks it, however carelessly.
class Corridor {
public:
    bool Plan(LiveMesh& mesh, Vec3 from, Vec3 goal, const dtQueryFilter& filter);
    /// The path may have been found elsewhere, or before the mesh changed.
    void Adopt(const NavigationPath& found);
    void Clear();

    /// Moves the start to `position`, and plans again if that is off the path or the mesh has changed under it.
    /// False, for as long as it lasts, when there is no way from there.
    bool Follow(LiveMesh& mesh, Vec3 position, const dtQueryFilter& filter);

    bool HasGoal() const { return hasGoal; }
    const NavigationPath& Path() const { return path; }

private:
    bool IsStillGood(LiveMesh& mesh, const dtQueryFilter& filter) const;

    NavigationPath path;
    Vec3 followedTo;
    int meshVersion = 0;
    bool hasGoal = false;
};

}  // namespace Platform
