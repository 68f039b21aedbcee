#pragma once

#include <array>

#include "items/pickups/PickUp.h"
#include "items/pickups/PickUpManager.h"

namespace Game {

/// A few coins, from PickUpManager::MinMoney to MaxMoney.
class MoneyPickup final : public PickUp {
public:
    static void Describe(Fields<MoneyPickup>& fields) { fields.Extends<PickUp>(); }
    void TakePickUp() override;
};

/// One stack of one kind of ammunition.
class BulletsPickup final : public PickUp {
public:
    AmmoTypes BulletType = AmmoTypes::None;

    static void Describe(Fields<BulletsPickup>& fields);
    void TakePickUp() override;
};

/// Stamina.
class EnergyPickup final : public PickUp {
public:
    float enegryCountInPickUp = 35;  ///< points

    static void Describe(Fields<EnergyPickup>& fields);
    void TakePickUp() override;
};

/// A share of the player's greatest health.
class HealthPickup final : public PickUp {
public:
    /// Of the greatest health, by HealthPackType.
    static constexpr std::array<float, 3> HealthFractions = {0.2f, 0.4f, 0.8f};

    PickUpManager::HealthPackType HealthPackType = PickUpManager::HealthPackType::Small;

    static void Describe(Fields<HealthPickup>& fields);
    void TakePickUp() override;

protected:
    bool CanBeTaken() const override;
};

}  // namespace Game
