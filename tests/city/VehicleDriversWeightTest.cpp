/*
 * Checks which driver prefab a vehicle template is given, with one default driver and lists for
 * two of the three vehicles. Each list holds a single prefab, so the expected name does not depend
 * on chance.
 */
#include "city/traffic/density/VehicleDriversWeight.h"
#include "support/GameTest.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game::Traffic {
namespace {

using VehicleDriversWeightTest = GameTest;

TEST_F(VehicleDriversWeightTest, ACarGetsADriverFromItsOwnListAndAnyOtherTheDefault) {
    WriteContent({
        {"TestVan.template.json", R"({"DrivableVehicle": {}})"},
        {"TestTaxi.template.json", R"({"DrivableVehicle": {}})"},
        {"TestBus.template.json", R"({"DrivableVehicle": {}})"},
        {"Cabbie.template.json", R"({"DummyDriver": {}})"},
        {"Anyone.template.json", R"({"DummyDriver": {}})"},
        {"Statue.template.json", "{}"},
    });
    const auto& weights = Build(R"({"VehicleDriversWeight": {
        "DefaultDriver": "template:Anyone",
        "VehicleDistributions": [
          {"Vehicle": "template:TestTaxi", "Distribution": {"Chances": [{"Prefab": "template:Cabbie", "Percent": 1}]}},
          {"Vehicle": "template:TestBus", "Distribution": {"Chances": [{"Prefab": "template:Statue", "Percent": 1}]}}
        ]}})")
                              .Require<VehicleDriversWeight>();
    // The taxi's list yields Cabbie. The van has no list and gets the default. The bus has one,
    // but its only entry, Statue, carries no DummyDriver, so the default steps in there too.
    for (const auto& [car, driver] : {std::pair{"TestTaxi", "Cabbie"}, {"TestVan", "Anyone"}, {"TestBus", "Anyone"}}) {
        const auto& vehicle = Template::Load(car).Require<Vehicle::DrivableVehicle>();
        EXPECT_EQ(weights.GetVehicleDriver(vehicle)->Object().Name(), driver) << car;
    }
}

}  // namespace
}  // namespace Game::Traffic
