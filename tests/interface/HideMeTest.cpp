#include "interface/hud/HideMe.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "support/GameTest.h"
#include "vehicles/DrivableVehicle.h"

namespace Game {
namespace {

class HideMeTest : public GameTest {
protected:
    HideMeTest() {
        interactions =
            Build(R"({"PlayerInteractionsManager": {}})", "Interactions").Require<PlayerInteractionsManager>();
        hero = Build(R"({"/Cape": {}, "/Goggles": {}, "/Badge": {}, "HideMe": {"Models": ["Cape", "Goggles"]}})");
        cape = hero->FindChild("Cape");
        goggles = hero->FindChild("Goggles");
        Frames();
    }

    Ref<Vehicle::DrivableVehicle> Vehicle(std::string_view kind) {
        return Build(fmt::format(R"({{"{}": {{}}}})", kind), std::string(kind)).Require<Vehicle::DrivableVehicle>();
    }

    void Ride(Ref<Vehicle::DrivableVehicle> vehicle) {
        interactions->LastDrivableVehicle = vehicle;
        interactions->inVehicle = true;
        Frames();
    }

    void GetOut() {
        interactions->inVehicle = false;
        Frames();
    }

    Ref<PlayerInteractionsManager> interactions;
    Ref<SceneObject> hero, cape, goggles;
};

TEST_F(HideMeTest, HidesTheModelsInAnyVehicleButAMotorcycle) {
    struct Case {
        const char* name;
        bool inVehicle;
        const char* last;  ///< the kind of his last vehicle, if he has one
        bool hidden;
    };
    for (const Case& c : {Case{"on foot, out of a car", false, "DrivableVehicle", false},
                          {"on a motorcycle", true, "DrivableMotorcycle", false},
                          {"in a car", true, "DrivableVehicle", true},
                          {"on a bicycle", true, "DrivableBike", true},
                          {"in a vehicle that is not known", true, nullptr, true}}) {
        interactions->inVehicle = c.inVehicle;
        interactions->LastDrivableVehicle = c.last ? Vehicle(c.last) : nullptr;
        Frames();
        EXPECT_EQ(cape->IsActiveSelf(), !c.hidden) << c.name;
        EXPECT_EQ(goggles->IsActiveSelf(), !c.hidden) << c.name;
        EXPECT_TRUE(hero->FindChild("Badge")->IsActiveSelf()) << c.name;

        GetOut();
        EXPECT_TRUE(cape->IsActiveSelf()) << c.name;
        EXPECT_TRUE(goggles->IsActiveSelf()) << c.name;
    }
}

TEST_F(HideMeTest, TouchesTheModelsOnlyWhenHeGetsInOrOut) {
    const Ref<Vehicle::DrivableVehicle> car = Vehicle("DrivableVehicle");
    const Ref<Vehicle::DrivableVehicle> motorcycle = Vehicle("DrivableMotorcycle");

    // What something else has hidden on foot stays hidden on a motorcycle, and shows after a ride in a car.
    goggles->SetActive(false);
    Frames(3);
    Ride(motorcycle);
    EXPECT_FALSE(goggles->IsActiveSelf());
    Ride(car);
    GetOut();
    EXPECT_TRUE(goggles->IsActiveSelf());

    // And what something else shows in the car stays shown there.
    Ride(car);
    goggles->SetActive(true);
    Frames(3);
    EXPECT_TRUE(goggles->IsActiveSelf());
    EXPECT_FALSE(cape->IsActiveSelf());

    // A model that is gone is passed over, and a scene without the manager has nobody in a vehicle.
    goggles->Destroy();
    interactions->Object().Destroy();
    Frames(2);
    EXPECT_TRUE(cape->IsActiveSelf());
}

}  // namespace
}  // namespace Game
