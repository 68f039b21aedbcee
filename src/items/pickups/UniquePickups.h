#pragma once

#include "items/pickups/PickUp.h"
#include "items/pickups/PickUpManager.h"

namespace Game {

/// One of the things hidden about the city to be collected: money, and a line that tells how many are found.
class CollectionPickup final : public PickUp {
public:
    CollectionPickupType CollectionType = CollectionPickupType::Quorvel;

    static void Describe(Fields<CollectionPickup>& fields);
    bool IsUniquePickup() const override { return true; }
    void TakePickUp() override;
};

/// A weapon lying in the open: it is given and taken in hand, or, when he owns it already, its ammunition is.
class WeaponPickup final : public PickUp {
public:
    int GameItemWeaponId = 0;

    static void Describe(Fields<WeaponPickup>& fields);
    bool IsUniquePickup() const override { return true; }
    void TakePickUp() override;
};

}  // namespace Game
