#pragma once

#include "platform/content/Content.h"

namespace Platform {

/// The rules of the simulation, from `World.physics.json`.
struct PhysicsSettings {
    static constexpr std::array Endings{".physics.json"};

    Vec3 Gravity{0, -9.81f, 0};  ///< m/s²
    /// By a layer's name, the layers that it neither touches nor triggers. It is enough for one of the two to say so.
    OrderedMap<std::string, LayerMask> Ignores;

    static void Describe(Fields<PhysicsSettings>& fields);
    void AfterLoad();

    bool Meet(int layer, int other) const { return !ignored[layer].Contains(other); }
    LayerMask MetBy(int layer) const { return ~ignored[layer]; }

private:
    std::array<LayerMask, LayerCount> ignored;
};

}  // namespace Platform
