/*
 * Leads one cape through the states that decide where it hangs. The test writes the manager's
 * vehicle and riding flag by hand, runs frames and reads the cape's local position. Every phase
 * starts from what the one before it left behind, so the phases can't be reordered or run alone.
 */
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/pose/CloakPositionFixer.h"
#include "support/GameTest.h"
#include "vehicles/DrivableVehicle.h"

namespace Game {
namespace {

using CloakPositionFixerTest = GameTest;

TEST_F(CloakPositionFixerTest, TheCapeTakesItsPlaceForABicycleWhileHeRidesOneAndGoesBackWhenHeIsOff) {
    auto& interactions = Build(R"({"PlayerInteractionsManager": {}})").Require<PlayerInteractionsManager>();
    const Ref<Vehicle::DrivableVehicle> bike = Build(R"({"DrivableBike": {}})").Require<Vehicle::DrivableVehicle>();
    const Ref<Vehicle::DrivableVehicle> motorcycle =
        Build(R"({"DrivableMotorcycle": {}})").Require<Vehicle::DrivableVehicle>();
    SceneObject& hero = Build(R"({"/Cape": {
        "position": [0, 1.4, -0.15], "CloakPositionFixer": {"LocalPositionOnBike": [0, 1.25, -0.4]}
    }})");
    SceneObject& cape = *hero.FindChild("Cape");
    const Vec3 normal{0, 1.4f, -0.15f}, onBike{0, 1.25f, -0.4f};

    // Offered a bicycle, he is not on it yet.
    interactions.LastDrivableVehicle = bike;
    Frames();
    EXPECT_THAT(cape.LocalPosition(), IsNear(normal, 1e-6f));

    interactions.inVehicle = true;
    // Moving the hero shows that the place is relative to him: the cape must still read (0, 1.25,
    // -0.4) under a parent at (30, 0, 12).
    hero.SetPosition({30, 0, 12});
    Frames();
    EXPECT_THAT(cape.LocalPosition(), IsNear(onBike, 1e-6f));
    // It is moved once, and then left to whatever else places it.
    cape.SetLocalPosition({0, 1.3f, -0.3f});
    Frames(2);
    EXPECT_THAT(cape.LocalPosition(), IsNear(Vec3(0, 1.3f, -0.3f), 1e-6f));

    interactions.inVehicle = false;
    Frames();
    EXPECT_THAT(cape.LocalPosition(), IsNear(normal, 1e-6f));

    // A motorcycle is no bicycle.
    interactions.LastDrivableVehicle = motorcycle;
    // The riding flag is up again, so only the kind of vehicle can keep the cape in its normal
    // place.
    interactions.inVehicle = true;
    Frames();
    EXPECT_THAT(cape.LocalPosition(), IsNear(normal, 1e-6f));

    // Without the manager, nobody rides anything.
    interactions.LastDrivableVehicle = bike;
    // The flag is still up from the motorcycle, so swapping the vehicle alone must move the cape.
    Frames();
    EXPECT_THAT(cape.LocalPosition(), IsNear(onBike, 1e-6f));
    interactions.Object().Destroy();
    Frames(2);
    EXPECT_THAT(cape.LocalPosition(), IsNear(normal, 1e-6f));
}

}  // namespace
}  // namespace Game
