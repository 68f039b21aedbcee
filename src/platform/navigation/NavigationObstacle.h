#pragma once

#include <optional>

#include "platform/navigation/NavigationBaker.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A box that is cut out of the navigation mesh while it is live, wherever its object goes.
class NavigationObstacle final : public Component {
public:
    static void Describe(Fields<NavigationObstacle>& fields);

    // In the object's own space.
    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetCenter(Vec3 point);
    void SetSize(Vec3 lengths);

    /// The upright box in the world that holds it.
    NavigationVolume Volume() const;

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void CarveAnew();

    /// Where it has been cut out. Small moves leave that as it is.
    const NavigationVolume& Hole(bool followsMoves);

    std::optional<NavigationVolume> hole;
    Vec3 center;
    Vec3 size = One;
};

}  // namespace Platform
