#include "city/traffic/density/VehicleDriversWeight.h"
#include "support/GameTest.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/driver/DummyDriver.h"

namespace Game::Traffic {
namespace {

using VehicleDriversWeightTest = GameTest;

TEST_F(VehicleDriversWeightTest, ACarGetsADriverFromItsOwnListAndAnyOtherTheDefault) {
    WriteContent({
        {"Van.template.json", R"({"DrivableVehicle": {}})"},
        {"Taxi.template.json", R"({"DrivableVehicle": {}})"},
        {"Bus.template.json", R"({"DrivableVehicle": {}})"},
        {"Cabbie.template.json", R"({"DummyDriver": {}})"},
        {"Anyone.template.json", R"({"DummyDriver": {}})"},
        {"Statue.template.json", "{}"},
    });
    const auto& weights = Build(R"({"VehicleDriversWeight": {
        "DefaultDriver": "template:Anyone",
        "VehicleDistributions": [
          {"Vehicle": "template:Taxi", "Distribution": {"Chances": [{"Prefab": "template:Cabbie", "Percent": 1}]}},
          {"Vehicle": "template:Bus", "Distribution": {"Chances": [{"Prefab": "template:Statue", "Percent": 1}]}}
        ]}})")
                              .Require<VehicleDriversWeight>();
    for (const auto& [car, driver] : {std::pair{"Taxi", "Cabbie"}, {"Van", "Anyone"}, {"Bus", "Anyone"}}) {
        const auto& vehicle = Template::Load(car).Require<Vehicle::DrivableVehicle>();
        EXPECT_EQ(weights.GetVehicleDriver(vehicle)->Object().Name(), driver) << car;
    }
}

}  // namespace
}  // namespace Game::Traffic
