#pragma once

#include <string_view>

namespace Game::Vehicle {

/// The model of a vehicle, as its details name it. The member's name is also what the message feed shows when the hero
/// takes one, and what achievements count.
enum class VehicleList {
    None,
    F80Guard,
    Pregunta,
    Alpine,
    SteelSnake,
    ZBird,
    Arancione,
    SkyRay,
    Cervo,
    Bike,
    MamasCar,
    Jeep,
    Van,
    Universal,
    Ambulance,
    Police,
    Helicopter,
    MotoCrosser,
    ShadowFighter,
    RateSpacer,
    Avalanche,
    Longcarr,
    Hammster,
    Taxi,
    Bigfoot,
    Spider,
    Steam,
    Skull,
    NimbusOver9K,
    HoneyBadger
};

/// The member's own name; empty for a number that names no model.
std::string_view VehicleListName(VehicleList model);

}  // namespace Game::Vehicle
