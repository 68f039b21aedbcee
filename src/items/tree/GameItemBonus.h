#pragma once

#include "items/tree/GameItem.h"

namespace Game::Shop {

enum class BonusTypes { VIP, Money, WeaponSlot };

/// A VIP level, a sum of money or another slot for a weapon.
class GameItemBonus final : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    static void Describe(Fields<GameItemBonus>& fields);

    bool CanBeBought() const override;
    /// By its type, or by its type and value.
    bool SameParametrWithOther(ItemParameters parametrs) const override;
};

}  // namespace Game::Shop
