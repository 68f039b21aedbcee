#pragma once

#include "items/tree/GameItem.h"
#include "weapons/Weapon.h"

namespace Game::Shop {

class GameItemWeapon final : public GameItem {
public:
    static constexpr float DamageLimit = 300;
    // The best of all weapons, which fill the shop's bars.
    static inline float maxDamage = 0;
    static inline float minAttackDelay = 0;

    Ref<Weapons::Weapon> Weapon;  ///< a template

    static void Describe(Fields<GameItemWeapon>& fields);

    void Init() override;
    bool SameParametrWithOther(ItemParameters parametrs) const override {
        return FirstIs(parametrs, Ref(&Weapon->Object()));
    }
};

}  // namespace Game::Shop
