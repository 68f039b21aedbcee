/*
 * Picks a driver template for a car template by a weighted draw from that car's list, with the
 * default driver as fallback.
 */
#include "city/traffic/density/VehicleDriversWeight.h"

#include "foundation/GameManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game::Traffic {

void VehicleDriversWeight::VehicleDistribution::Describe(Fields<VehicleDistribution>& fields) {
    fields.Add("Vehicle", &VehicleDistribution::Vehicle);
    fields.Add("Distribution", &VehicleDistribution::Distribution);
}

void VehicleDriversWeight::Describe(Fields<VehicleDriversWeight>& fields) {
    fields.Add("DefaultDriver", &VehicleDriversWeight::DefaultDriver);
    fields.Add("VehicleDistributions", &VehicleDriversWeight::VehicleDistributions);
}

Ref<Vehicle::DummyDriver> VehicleDriversWeight::GetVehicleDriver(const Vehicle::DrivableVehicle& vehicle) const {
    // Compares addresses, so the caller must pass the template itself, not a spawned copy; of two
    // entries for one template the first counts.
    const auto entry = std::ranges::find_if(
        VehicleDistributions, [&](const VehicleDistribution& list) { return list.Vehicle.Get() == &vehicle; });
    if (entry != VehicleDistributions.end()) {
        const Ref<SceneObject> drawn = entry->Distribution.GetRandomPrefab();
        // An empty or weightless list and a drawn object without a DummyDriver both fall through
        // to the default.
        if (const Ref<Vehicle::DummyDriver> driver = drawn ? drawn->Get<Vehicle::DummyDriver>() : nullptr)
            return driver;
    }
    if (GameManager::ShowDebugs) Log::Info("Driver for '{}' not find", vehicle.Object().Name());
    return DefaultDriver;
}

}  // namespace Game::Traffic
