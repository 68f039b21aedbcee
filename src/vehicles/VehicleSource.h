#pragma once

#include "foundation/Game.h"

namespace Platform {
class BoxCollider;
}

namespace Game::Character {
class HitEntity;
}

namespace Game::Vehicle {

class DrivableVehicle;

/// Stands for its whole vehicle in triggers and searches: it sits on a child with a box around the vehicle.
class VehicleSource final : public Component {
public:
    static void Describe(Fields<VehicleSource>& fields);

    /// Looked up among the parents on first use.
    Ref<DrivableVehicle> RootVehicle();
    void SetRootVehicle(Ref<DrivableVehicle> vehicle) { owner = vehicle; }
    Ref<BoxCollider> SourceCollider();

    /// The vehicle's damageable side stands for the player while he drives it.
    bool IsPlayerInVehicle();

private:
    Ref<DrivableVehicle> owner;
    Ref<BoxCollider> sourceCollider;
};

}  // namespace Game::Vehicle
