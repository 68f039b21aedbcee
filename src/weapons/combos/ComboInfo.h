#pragma once

#include "foundation/Game.h"
#include "weapons/WeaponNameList.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

/// A chain of kills.
struct ComboInfo {
    WeaponNameList WeaponNameInList = WeaponNameList::None;  ///< the weapon or ability of its last kill
    int ComboMultiplier = 0;                                 ///< its length
    Ref<HitEntity> LastVictim;
};

}  // namespace Game::Weapons
