/*
 * Remembers the equipped vehicle in the profile by its item id and gets it into the garage.
 * ResetVehicle reads the id back at the start and hands the prefab straight to the respawner,
 * while SetVehicle stores a new id and leaves the exchange to the sensor, which may have to wait.
 */
#include "city/garage/GarageManager.h"

#include "city/garage/GarageSensor.h"
#include "city/respawn/ObjectRespawnerBase.h"
#include "foundation/profile/BaseProfile.h"
#include "items/tree/GameItemVehicle.h"
#include "items/tree/ItemsManager.h"

namespace Game::Vehicle {

void GarageManager::Describe(Fields<GarageManager>& fields) {
    fields.Add("MainRespawner", &GarageManager::MainRespawner);
    fields.Add("GarageSensor", &GarageManager::GarageSensor);
    fields.Method("ResetVehicle", &GarageManager::ResetVehicle);
}

void GarageManager::ResetVehicle() {
    const int id = BaseProfile::ResolveValue(std::string(VehicleKey), 0);
    const Ref<Shop::ItemsManager> items = Shop::ItemsManager::Instance();
    if (!items || !MainRespawner) return;
    items->Init();
    const Ref<Shop::GameItemVehicle> vehicle = items->GetItem(id).As<Shop::GameItemVehicle>();
    // An id that names no vehicle, or one without a prefab, leaves the respawner as it is.
    if (vehicle && vehicle->VehiclePrefab) MainRespawner->SetNewObject(vehicle->VehiclePrefab, true);
}

void GarageManager::SetVehicle(Shop::GameItemVehicle& vehicle) {
    if (!MainRespawner || vehicle.VehiclePrefab == MainRespawner->ObjectPrefab) return;
    BaseProfile::StoreValue(vehicle.ID, std::string(VehicleKey));
    if (GarageSensor) GarageSensor->SpawnNewVehicle(vehicle.VehiclePrefab);
}

}  // namespace Game::Vehicle
