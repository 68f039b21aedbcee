#include "vehicles/DrivableVehicle.h"
#include "foundation/pool/PoolManager.h"

namespace Game::Vehicle {

namespace {

/// The city's driving sits on a pooled object of its own under the vehicle, and the city's code is above ours, so it
/// is known by its type's name.
Ref<Component> TrafficDriverUnder(const SceneObject& object) {
    for (SceneObject* child : object.ChildList()) {
        for (const std::unique_ptr<Component>& component : child->ComponentList())
            if (component->Type().Is("TrafficDriver")) return *component;
        if (const Ref<Component> deeper = TrafficDriverUnder(*child)) return deeper;
    }
    return nullptr;
}

}  // namespace

void DrivableVehicle::ReturnTrafficDriver() {
    if (const Ref<Component> driver = TrafficDriverUnder(Object())) PoolManager::Instance()->ReturnToPool(driver);
}

bool DrivableVehicle::HasTrafficDriver() const {
    return bool(TrafficDriverUnder(Object()));
}

}  // namespace Game::Vehicle
