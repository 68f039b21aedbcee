/*
 * Decides whether a bonus would still be of use to the player, and matches bonuses for lookup.
 */
#include "items/tree/GameItemBonus.h"

#include "items/progress/PlayerInfoManager.h"

namespace Game::Shop {

void GameItemBonus::Describe(Fields<GameItemBonus>& fields) {
    fields.Extends<GameItem>();
    fields.Add("BonusType", &GameItemBonus::BonusType);
    fields.Add("BonusValue", &GameItemBonus::BonusValue);
}

// Money must fit under the maximum in full, and is summed in 64 bits to avoid overflow. A VIP
// bonus must raise the level: one of value 2 can be bought at level 1 but not at 2. A weapon slot
// is not restricted here.
bool GameItemBonus::CanBeBought() const {
    if (BonusType == BonusTypes::Money) {
        return std::int64_t{PlayerInfoManager::Money()} + BonusValue <= PlayerInfoManager::MoneyMaxValue;
    }
    return BonusType != BonusTypes::VIP || PlayerInfoManager::VipLevel() < BonusValue;
}

bool GameItemBonus::SameParametrWithOther(ItemParameters parametrs) const {
    // The type must come first; with three or more parameters nothing matches.
    if (!FirstIs(parametrs, static_cast<int>(BonusType))) return false;
    return parametrs.size() == 1 || (parametrs.size() == 2 && parametrs[1] == ItemParameter(BonusValue));
}

}  // namespace Game::Shop
