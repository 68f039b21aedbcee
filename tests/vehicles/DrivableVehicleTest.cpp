/*
 * Builds one scene object for each vehicle component name and checks the VehicleType that it
 * reports.
 */
#include "support/GameTest.h"
#include "vehicles/DrivableVehicle.h"

namespace Game {
namespace {

using DrivableVehicleTest = GameTest;

TEST_F(DrivableVehicleTest, EachKindThatContentNamesIsAVehicleOfItsOwnType) {
    using Vehicle::VehicleType;
    for (const auto& [kind, type] : {std::pair{"DrivableVehicle", VehicleType::Car},
                                     {"DrivableMotorcycle", VehicleType::Motorbike},
                                     {"DrivableBike", VehicleType::Bicycle}}) {
        // Doubled braces are literal ones to fmt, so DrivableBike gives {"DrivableBike": {}}, a
        // component with nothing set.
        const SceneObject& vehicle = Build(fmt::format(R"({{"{}": {{}}}})", kind));
        EXPECT_EQ(vehicle.Require<Vehicle::DrivableVehicle>().GetVehicleType(), type) << kind;
    }
}

}  // namespace
}  // namespace Game
