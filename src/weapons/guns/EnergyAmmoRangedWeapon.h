#pragma once

#include "weapons/RangedWeapon.h"

namespace Game::Weapons {

/// A gun that counts its shots in the player's stamina, and never reloads. In other hands it fires for nothing.
class EnergyAmmoRangedWeapon final : public RangedWeapon {
public:
    float EnergyPerShot = 1;

    static void Describe(Fields<EnergyAmmoRangedWeapon>& fields);

    void DeInit() override {}
    RangedAttackState GetRangedAttackState() override;
    int AmmoInCartridgeCount() const override { return player ? ShotsInStamina(EnergyPerShot) : ammoInCartridgeCount; }
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoCount()); }
    void ChangeAmmo(int amount) override;
};

}  // namespace Game::Weapons
