#pragma once

#include "platform/navigation/NavigationMesh.h"

namespace Platform {

class LiveMesh;

/// While it is live, agents walk on its mesh. The mesh lies where it was baked, wherever this object is.
class NavigationSurface final : public Component {
public:
    Asset<NavigationMesh> Mesh;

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
