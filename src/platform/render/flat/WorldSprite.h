#pragma once

#include "platform/render/flat/Sprite.h"
#include "platform/render/flat/WorldGraphic.h"

namespace Platform {

/// A flat picture in the world. At scale 1 an icon is a metre square.
class WorldSprite final : public WorldGraphic {
public:
    Asset<Platform::Sprite> Sprite;  ///< without one, a plain square metre
    Vec2 Pivot{0.5f};                ///< the point of it, from the bottom left, that is at the object

    static void Describe(Fields<WorldSprite>& fields);

    void Submit(DrawList& list) override;
};

}  // namespace Platform
