#pragma once

#include "platform/navigation/NavigationMesh.h"

namespace Platform {

class LiveMesh;

/// While it is live, agents walk on its mesh. The mesh lies where it was baked, wherever this object is.
class NavigationSurface final : public Component {
public:
    Asset<NavigationMesh> Mesh;
    /// For a small scene without a baked mesh: the side, in metres, of a square around this object. A mesh for it is
    /// made from the static box and mesh colliders when it is first needed. Triggers on the layer "Water" mark that
    /// area.
    float BakeSize = 0;

    NavigationSurface();
    ~NavigationSurface() override;
    static void Describe(Fields<NavigationSurface>& fields);

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;
    /// Null when it has no mesh.
    LiveMesh* Live();

    std::unique_ptr<LiveMesh> live;
};

}  // namespace Platform
