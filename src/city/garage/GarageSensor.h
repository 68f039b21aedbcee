#pragma once

#include "foundation/Single.h"
#include "foundation/scheduling/SlowUpdateProc.h"

namespace Game::GlobalComponent {
class ObjectRespawnerBase;
}

namespace Game::Vehicle {

class VehicleSource;

/// The inside of the garage. A newly equipped vehicle takes the old one's place only while the hero is not in it, the
/// old one stands inside, and nobody and nothing else is there; until then it tries again every second.
class GarageSensor final : public Component, public Single<GarageSensor, IfMissing::None> {
public:
    static constexpr float RetryPeriod = 1;  ///< s

    Ref<ObjectRespawnerBase> GarageRespawner;

    static void Describe(Fields<GarageSensor>& fields);

    void SpawnNewVehicle(Ref<SceneObject> newVehiclePrefab);
    /// Sends home every vehicle inside that the hero is not in, and says whether the garage is then free.
    bool CheckSpawnAvaible();

private:
    void OnCreated() override { BecomeInstance(); }
    void OnEnabled() override;
    void OnDisabled() override { spawnRequest = false; }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void Retry();

    std::vector<Ref<VehicleSource>> enteredVehicles;
    bool garageOccupied = false;
    bool spawnRequest = false;
    Ref<SceneObject> newVehicle;  ///< waiting for the garage to be free
    SlowUpdateProc slowUpdateProc{this, &GarageSensor::Retry, RetryPeriod};
};

}  // namespace Game::Vehicle
