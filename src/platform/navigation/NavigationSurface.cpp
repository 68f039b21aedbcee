#include "platform/navigation/NavigationSurface.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/detail/LiveMesh.h"

namespace Platform {

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::Describe(Fields<NavigationSurface>& fields) {
    fields.Add("Mesh", &NavigationSurface::Mesh);
}

void NavigationSurface::OnEnabled() {
    Navigation::Current().surfaces.push_back(this);
    Navigation::Current().obstaclesChanged = true;
    // While the scene loads, and not in the middle of play.
    if (Mesh) Live();
}

void NavigationSurface::OnDisabled() {
    std::erase(Navigation::Current().surfaces, this);
    Navigation::Current().obstaclesChanged = true;
    live.reset();
}

LiveMesh* NavigationSurface::Live() {
    if (!live && Mesh) live = std::make_unique<LiveMesh>(Mesh->File);
    return live.get();
}

}  // namespace Platform
