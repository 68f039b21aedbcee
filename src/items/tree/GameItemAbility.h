#pragma once

#include "items/tree/GameItemSkin.h"

namespace Game::Shop {

/// A power of the hero's. Another hero in his place cannot take it up.
class GameItemAbility : public GameItem {
public:
    std::vector<Ref<GameItemSkin>> RelatedSkins;
    bool IsActive = false;  ///< it takes an active slot, and not a passive one

    static void Describe(Fields<GameItemAbility>& fields);

    bool CanBeEquiped() const override;
    bool SameParametrWithOther(ItemParameters) const override { return true; }
    virtual void Enable() {}
    virtual void Disable() {}
};

}  // namespace Game::Shop
