#pragma once

#include "foundation/Single.h"

namespace Game::GlobalComponent {
class ObjectRespawnerBase;
}

namespace Game::Shop {
class GameItemVehicle;
}

namespace Game::Vehicle {

class GarageSensor;

/// The hero's garage: the vehicle that he last equipped waits there, kept by a respawner, from one game to the next.
class GarageManager final : public Component, public Single<GarageManager, IfMissing::Search> {
public:
    static constexpr std::string_view VehicleKey = "MainVehicle";  ///< the stored item id; 0 for none

    Ref<ObjectRespawnerBase> MainRespawner;
    Ref<Vehicle::GarageSensor> GarageSensor;

    static void Describe(Fields<GarageManager>& fields);

    /// Keeps this one in the garage from now on; it is put there as soon as the garage is free.
    void SetVehicle(Shop::GameItemVehicle& vehicle);
    /// Puts the stored vehicle in the garage, if the id names one.
    void ResetVehicle();

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override { ResetVehicle(); }
};

}  // namespace Game::Vehicle
