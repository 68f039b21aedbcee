/*
 * Turns the layers named in Ignores into one mask per layer, which Meet and MetBy read.
 */
#include "platform/physics/PhysicsSettings.h"

namespace Platform {

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("Gravity", &PhysicsSettings::Gravity);
    fields.Add("Ignores", &PhysicsSettings::Ignores);
}

void PhysicsSettings::AfterLoad() {
    ignored = {};
    for (const auto& [name, others] : Ignores) {
        const int layer = Layers::Named(name);
        ignored[layer] = ignored[layer] | others;
        for (int other = 0; other < LayerCount; ++other) {
            // Mirrors the entry: if layer 3 ignores 5, then 5 also ignores 3, so Meet gives the
            // same answer in either order.
            if (others.Contains(other)) ignored[other] = ignored[other] | LayerMask::Only(layer);
        }
    }
}

}  // namespace Platform
