#pragma once

#include "foundation/Single.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Character {

/// Puts the hero into vehicles and takes him out again, and tells the rest of the game whether he is in one and which.
/// The game scene has one.
class PlayerInteractionsManager final : public Component, public Single<PlayerInteractionsManager, IfMissing::Search> {
public:
    /// The one offered to him, then the one that he is in. It stays after he has left it.
    Ref<Vehicle::DrivableVehicle> LastDrivableVehicle;
    /// From the moment he begins to get in until he is out again.
    bool inVehicle = false;

    static void Describe(Fields<PlayerInteractionsManager>& fields);

    /// Where he is for those around: his vehicle while he is in one, else his ragdoll's hips while he lies, else
    /// himself.
    Vec3 GetPlayerPosition() const;
    /// m, in a straight line.
    float DistanceToPlayer(Vec3 position) const { return Distance(position, GetPlayerPosition()); }

private:
    void OnCreated() override { BecomeInstance(); }
};

}  // namespace Game::Character
