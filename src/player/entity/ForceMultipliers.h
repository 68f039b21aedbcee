#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// How hard a blast or a kick pushes each kind of target.
struct ForceMultipliers {
    float none = 1.5f;  ///< anything that is not listed
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;  ///< props that topple
    float hevyVehicle = 0.3f;

    static void Describe(Fields<ForceMultipliers>& fields) {
        fields.Add("none", &ForceMultipliers::none);
        fields.Add("car", &ForceMultipliers::car);
        fields.Add("motorcycle", &ForceMultipliers::motorcycle);
        fields.Add("human", &ForceMultipliers::human);
        fields.Add("ragdoll", &ForceMultipliers::ragdoll);
        fields.Add("PDO", &ForceMultipliers::PDO);
        fields.Add("hevyVehicle", &ForceMultipliers::hevyVehicle);
    }
};

}  // namespace Game::Character
