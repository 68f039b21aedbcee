/*
 * Exchanges the vehicle in the garage once the place is free, and until then keeps the wish.
 * Trigger events maintain enteredVehicles and raise garageOccupied; CheckSpawnAvaible reads both
 * and clears out the vehicles inside. After a refusal newVehicle and spawnRequest stay set, and
 * Retry, driven by the physics step, calls SpawnNewVehicle again.
 */
#include "city/garage/GarageSensor.h"

#include "city/respawn/ObjectRespawnerBase.h"
#include "foundation/pool/PoolManager.h"
#include "platform/physics/Collider.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleSource.h"

namespace Game::Vehicle {

void GarageSensor::Describe(Fields<GarageSensor>& fields) {
    fields.Add("GarageRespawner", &GarageSensor::GarageRespawner);
    fields.Watch("enteredVehicles", &GarageSensor::enteredVehicles);
    fields.Watch("garageOccupied", &GarageSensor::garageOccupied);
    fields.Watch("spawnRequest", &GarageSensor::spawnRequest);
    fields.Watch("newVehicle", &GarageSensor::newVehicle);
}

void GarageSensor::OnEnabled() {
    // Disabling drops spawnRequest but keeps newVehicle, so a vehicle still waiting is taken up
    // again here.
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::Retry() {
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    // Lowered only after the attempt, so that OnTriggerStay can raise it again before the next
    // one. Lowered first, it would make every retry see a garage with nobody in it.
    garageOccupied = false;
}

void GarageSensor::OnTriggerEnter(Collider& other) {
    const Ref<VehicleSource> source = other.Get<VehicleSource>();
    if (source && !std::ranges::count(enteredVehicles, source)) enteredVehicles.push_back(source);
}

void GarageSensor::OnTriggerExit(Collider& other) {
    if (const Ref<VehicleSource> source = other.Get<VehicleSource>()) std::erase(enteredVehicles, source);
}

// A vehicle is counted by the box that stands for it; the rest of its body is no one else in the way.
void GarageSensor::OnTriggerStay(Collider& other) {
    if (!other.Get<VehicleSource>() && !other.GetInParents<DrivableVehicle>()) garageOccupied = true;
}

void GarageSensor::SpawnNewVehicle(Ref<SceneObject> newVehiclePrefab) {
    // Stored before any check, so that the newest wish replaces one that is still waiting.
    newVehicle = newVehiclePrefab;
    if (!GarageRespawner || !newVehicle) return;
    if (CheckSpawnAvaible()) {
        // A retry finds the old one gone already.
        GarageRespawner->SetNewObject(newVehicle, !spawnRequest);
        newVehicle = nullptr;
        spawnRequest = false;
        return;
    }
    GarageRespawner->ObjectPrefab = newVehicle;
    // While this component is not live no retry is asked for; newVehicle stays for OnEnabled.
    spawnRequest = IsLive();
}

namespace {

bool PlayerIsIn(const SceneObject& vehicle) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player() : nullptr;
    return player && player->Object().IsUnder(vehicle);
}

}  // namespace

bool GarageSensor::CheckSpawnAvaible() {
    if (const Ref<SceneObject> current = GarageRespawner ? GarageRespawner->GetControlledObject() : nullptr) {
        if (PlayerIsIn(*current)) return false;
        const Ref<VehicleSource> source = current->GetInChildren<VehicleSource>();
        // The old vehicle has to stand inside: if the hero left it somewhere in the city, the
        // exchange waits.
        if (!source || !std::ranges::count(enteredVehicles, source)) return false;
    }
    // Tested before the clearing, so that no vehicle is sent home while something else is in the
    // way.
    if (garageOccupied) return false;
    // Entries leave the list when their vehicle is gone or the pool took it back. With two inside
    // and the hero in one, the other still goes home, one entry remains and the answer is false.
    std::erase_if(enteredVehicles, [](const Ref<VehicleSource>& source) {
        if (!source) return true;
        const Ref<DrivableVehicle> vehicle = source->RootVehicle();
        SceneObject& root = vehicle ? vehicle->Object() : source->Object().Root();
        return !PlayerIsIn(root) && PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(&root));
    });
    return enteredVehicles.empty();
}

}  // namespace Game::Vehicle
