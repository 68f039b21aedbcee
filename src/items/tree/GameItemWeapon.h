#pragma once

#include "items/tree/GameItem.h"
#include "weapons/Weapon.h"

namespace Game::Shop {

class GameItemWeapon final : public GameItem {
public:
    Ref<Weapons::Weapon> Weapon;  ///< a template

    static void Describe(Fields<GameItemWeapon>& fields);
};

}  // namespace Game::Shop
