#pragma once

#include "platform/content/Content.h"

namespace Platform {

/// How a collider's surface rubs and rebounds; a `*.surface.json`.
struct PhysicsMaterial {
    static constexpr std::array Endings{".surface.json"};

    float Friction = 0.6f;  ///< two surfaces rub with the root of the product of theirs, so zero wins
    float Bounce = 0;       ///< the share of the closing speed that comes back; the greater of two counts

    static void Describe(Fields<PhysicsMaterial>& fields) {
        fields.Add("Friction", &PhysicsMaterial::Friction);
        fields.Add("Bounce", &PhysicsMaterial::Bounce);
    }
};

}  // namespace Platform
