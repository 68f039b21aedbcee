#pragma once

#include "items/tree/GameItem.h"
#include "weapons/WeaponTypes.h"

namespace Game::Shop {

/// A type of ammunition. The amount of it that is owned is the player's reserve.
class GameItemAmmo final : public GameItem {
public:
    AmmoTypes AmmoType = AmmoTypes::None;

    static void Describe(Fields<GameItemAmmo>& fields);

    void Init() override;
    bool SameParametrWithOther(ItemParameters parametrs) const override {
        return FirstIs(parametrs, static_cast<int>(AmmoType));
    }
};

}  // namespace Game::Shop
