#pragma once

#include "city/traffic/density/PrefabDistribution.h"

namespace Game::Vehicle {
class DrivableVehicle;
class DummyDriver;
}  // namespace Game::Vehicle

namespace Game::Traffic {

/// Who sits at the wheel of which car of the traffic: a weighted list of drivers for each car template, and one for
/// the rest.
class VehicleDriversWeight final : public Component {
public:
    struct VehicleDistribution {
        Ref<Vehicle::DrivableVehicle> Vehicle;  ///< a template
        PrefabDistribution Distribution;        ///< of templates that carry a DummyDriver

        static void Describe(Fields<VehicleDistribution>& fields);
    };

    Ref<Vehicle::DummyDriver> DefaultDriver;  ///< a template
    std::vector<VehicleDistribution> VehicleDistributions;

    static void Describe(Fields<VehicleDriversWeight>& fields);

    /// A driver drawn for that car template; the default one for a car without a list, or when the draw finds none.
    Ref<Vehicle::DummyDriver> GetVehicleDriver(const Vehicle::DrivableVehicle& vehicle) const;
};

}  // namespace Game::Traffic
