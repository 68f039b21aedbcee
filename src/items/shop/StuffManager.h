#pragma once

#include "foundation/Single.h"

namespace Game::Shop {

class GameItem;
class GameItemWeapon;

/// Puts what the player owns to use: weapons in his slots, and ammunition in his reserves.
class StuffManager final : public Component, public Single<StuffManager, IfMissing::Search> {
public:
    /// Loads the loadout, and equips it.
    void Init();

    /// Unless `equipOnly`, what is equipped already is taken off.
    void EquipItem(GameItem& item, bool equipOnly);
    bool CanEquipInstantly(const GameItem& item, bool onBuy) const;

private:
    void EquipAll();
    void ProceedWeapon(const GameItemWeapon& item, bool equipOnly);
};

}  // namespace Game::Shop
