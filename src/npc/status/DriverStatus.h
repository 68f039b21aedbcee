#pragma once

#include "player/entity/HitEntity.h"

namespace Game::Character {
class Player;
}

namespace Game::Vehicle {
class DummyDriver;
}

namespace Game::Enemy {

/// Stands for whoever sits at a vehicle's wheel, on the pooled seat object: the hero, whose own health takes the hits,
/// or a driver of the city, whose health the seat keeps.
class DriverStatus final : public HitEntity {
public:
    static void Describe(Fields<DriverStatus>& fields);

    /// Takes over the driver's health, defence and faction. An armoured seat is hurt only by what kills outright.
    void Init(SceneObject& driver, bool vulnerable);

    bool IsPlayer() const { return bool(playerScript); }
    bool InArmoredVehicle() const { return inArmoredVehicle; }

    void OnHit(const Hit& hit) override;

protected:
    void OnDie() override;

private:
    void TakeFromSeatedDriver(SceneObject& driver);

    Ref<Character::Player> playerScript;
    Ref<Vehicle::DummyDriver> dummyDriver;
    bool inArmoredVehicle = false;
};

}  // namespace Game::Enemy
