#pragma once

#include "items/tree/GameItem.h"

namespace Game::Shop {

/// A vehicle that the hero can own: once equipped it waits for him in his garage.
class GameItemVehicle final : public GameItem {
public:
    Ref<SceneObject> VehiclePrefab;  ///< a template with a drivable vehicle on it

    static void Describe(Fields<GameItemVehicle>& fields) {
        fields.Extends<GameItem>();
        fields.Add("VehiclePrefab", &GameItemVehicle::VehiclePrefab);
    }

    bool SameParametrWithOther(ItemParameters parametrs) const override { return FirstIs(parametrs, VehiclePrefab); }
};

}  // namespace Game::Shop
