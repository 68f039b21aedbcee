#pragma once

#include "foundation/Game.h"

namespace Platform {
class Sprite;
}

namespace Game::Shop {

/// Pictures of the shop that the rest of the game shows too.
struct ShopIcons {
    Asset<Sprite> LockedSlotSprite;  ///< on an empty weapon slot that is still to be bought

    static void Describe(Fields<ShopIcons>& fields);
};

}  // namespace Game::Shop
