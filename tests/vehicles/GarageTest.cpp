/*
 * Checks which car a garage holds, going by the id stored under MainVehicle in the profile. The
 * garage takes its first car from that id; SetVehicle stores a new id at once but swaps the cars
 * later, when the old one is in the garage and the hero is out of it. Each condition is broken in
 * turn before all are met.
 */
#include "city/garage/GarageManager.h"
#include "city/garage/GarageSensor.h"
#include "city/respawn/ObjectRespawnerBase.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/profile/BaseProfile.h"
#include "items/tree/GameItemVehicle.h"
#include "items/tree/ItemsManager.h"
#include "npc/PeopleTest.h"

namespace Game::Vehicle {
namespace {

/// The hero's garage on the proving ground, 20 m from him.
class GarageTest : public Enemy::PeopleTest {
protected:
    // The garage is spawned on the first call, so the profile must be written before it. Later
    // calls just let 0.1 s pass.
    GarageManager& Garage() {
        if (!garage) garage = Spawn("TestGarage", {{0, 0, 20}}).Get<GarageManager>();
        Play(0.1);
        return *garage;
    }
    // Reads the garage directly, so Garage() must have been called first.
    Ref<SceneObject> Parked() { return garage->MainRespawner->GetControlledObject(); }
    static std::string KindOf(const Ref<SceneObject>& car) {
        return car ? PoolManager::Instance()->PrefabOf(car)->Name() : "none";
    }
    Shop::GameItemVehicle& Item(int id) {
        return *Shop::ItemsManager::Instance()->GetItem(id).As<Shop::GameItemVehicle>();
    }

    Ref<GarageManager> garage;
};

TEST_F(GarageTest, TheStoredCarWaitsInTheGarageAndAnUnknownIdLeavesItEmpty) {
    for (const auto& [id, kind] : {std::pair{902, "TestEstateCar"}, {5, "none"}, {0, "none"}}) {
        BaseProfile::StoreValue(id, "MainVehicle");
        // Dropping the reference makes Garage() spawn a new one that reads the id just stored.
        garage = nullptr;
        Garage();
        EXPECT_EQ(KindOf(Parked()), kind) << id;
        garage->Object().Destroy();
        Frames();
    }
}

TEST_F(GarageTest, ANewCarTakesTheOldOnesPlaceOnlyOnceTheHeroHasLeftItInTheGarage) {
    BaseProfile::StoreValue(901, "MainVehicle");
    Garage();
    const Ref<SceneObject> saloon = Parked();
    ASSERT_EQ(KindOf(saloon), "TestGarageCar");

    garage->SetVehicle(Item(901));
    EXPECT_EQ(Parked(), saloon) << "the car that stands there already changes nothing";

    // Being a child of the car is what counts as sitting in it here.
    Hero().Object().SetParent(saloon);
    garage->SetVehicle(Item(902));
    EXPECT_EQ(BaseProfile::ResolveValue("MainVehicle", 0), 902) << "the choice is kept at once";
    Play(1.5);
    EXPECT_EQ(Parked(), saloon) << "not while he sits in it";

    Hero().Object().SetParent(nullptr);
    // This is 40 m beyond the garage at z = 20.
    saloon->SetPosition({0, 0, 60});
    Play(1.5);
    EXPECT_EQ(Parked(), saloon) << "nor while it is parked elsewhere";

    saloon->SetPosition({0, 0, 20});
    Hero().Object().SetPosition({2.5f, 0, 20});
    Play(1.5);
    EXPECT_EQ(Parked(), saloon) << "nor while someone stands in the garage";

    Hero().Object().SetPosition({0, 0, 0});
    Play(1.5);
    EXPECT_FALSE(saloon->IsActive()) << "back in the garage, it goes home";
    EXPECT_EQ(KindOf(Parked()), "TestEstateCar");
}

}  // namespace
}  // namespace Game::Vehicle
