#pragma once

#include "foundation/Game.h"
#include "platform/render/flat/Sprite.h"

namespace Game {

/// Something special about a vehicle, as the shop lists it.
struct AdditionalFeature {
    Asset<Sprite> sprite;
    std::string description;

    static void Describe(Fields<AdditionalFeature>& fields) {
        fields.Add("sprite", &AdditionalFeature::sprite);
        fields.Add("description", &AdditionalFeature::description);
    }

    const Asset<Sprite>& GetSprite() const { return sprite; }
    const std::string& GetDescription() const { return description; }
};

}  // namespace Game
