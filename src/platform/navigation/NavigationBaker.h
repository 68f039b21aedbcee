#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

// Makes navigation meshes. This is a module of its own, `platform_navigation_baker`, which tools can link without the
// scene model.
namespace Platform {

/// An upright box.
struct NavigationVolume {
    Vec3 Center;
    Vec3 Size;
    float Yaw = 0;  ///< degrees

    bool operator==(const NavigationVolume&) const = default;
};

/// The body for which a mesh is made.
struct NavigationWalker {
    float Radius = 0.5f;  ///< m that the mesh keeps from walls and edges
    float Height = 1.8f;  ///< m of headroom
    float Step = 0.4f;    ///< m, the highest that it walks up
    float Slope = 45;     ///< degrees, the steepest
};

struct NavigationSource {
    struct Area {
        std::string Name;  ///< "Water"; a mesh can have 15 different ones
        NavigationVolume Volume;
    };

    /// Three corners each, of floors and walls alike. Cross(b - a, c - a) points up out of a floor.
    std::vector<Vec3> Triangles;
    /// No floor inside these can be walked on. A closed building needs one, or it gets a mesh inside: let it start
    /// below the ground, and end below a roof that is to be walked on.
    std::vector<NavigationVolume> Blocked;
    /// These name the floors inside them; where they overlap, the later one holds.
    std::vector<Area> Areas;
    NavigationWalker Walker;
    /// Only the tiles that this touches, seen from above, are baked.
    Bounds Limits = Bounds::Around(Zero, Vec3(8000));

    /// The twelve triangles of a solid box.
    void AddBox(const Pose& pose, Vec3 size);
};

/// The bytes of a `*.navmesh` file, the same for the same source. It works tile by tile on all cores.
std::string BakeNavigation(const NavigationSource& source);

}  // namespace Platform
