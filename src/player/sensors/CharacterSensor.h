#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Marks the player's sensing collider: what lies about to be picked up, and the places that wait for him on foot,
/// react to it alone. It tells the interactions manager of the vehicles about him, and passers-by whom it meets greet
/// him. He carries one.
class CharacterSensor final : public Component {
public:
    /// Lists a vehicle that `other` belongs to with the interactions manager, or marks it on the navigation mesh while
    /// he walks to a door.
    static void NoticeVehicle(Collider& other);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

/// A wider volume than his sensor, which a car's flank keeps from him, that only looks for the vehicles about him.
/// Nothing else reacts to it, and nobody greets it.
class VehicleReach final : public Component {
private:
    void OnTriggerStay(Collider& other) override { CharacterSensor::NoticeVehicle(other); }
};

}  // namespace Game::Character
