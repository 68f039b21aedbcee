/*
 * Drives cars built from templates written on the spot, to check which clip the controller's
 * engine source ends up playing.
 */
#include "CarTest.h"
#include "platform/audio/AudioSource.h"
#include "vehicles/details/VehicleSound.h"

namespace Game {
namespace {

using CarEngineTest = CarTest;

TEST_F(CarEngineTest, ItsOwnEngineRunsWhenItsDetailsBringNone) {
    // Details without engine loops of their own, and no details at all: either way the car's own first loop runs.
    WriteContent({
        {"vehicles/QuietDetails.template.json",
         R"({"extends": "HatchbackDetails", "CarSpecific": {"EngineSounds": []}})"},
        {"vehicles/Quiet.template.json",
         R"({"extends": "Hatchback", "DrivableCar": {"VehicleSpecificPrefab": "template:QuietDetails"}})"},
        {"vehicles/Bare.template.json", R"({"extends": "Hatchback", "DrivableCar": {"VehicleSpecificPrefab": null}})"},
    });
    LoadScene("Arena");
    for (const char* name : {"Quiet", "Bare"}) {
        DrivableCar& car = Car({0, 0, 0}, 0, name);
        Play(0.5);
        const CarController& controller = Drive(car);
        const auto& own = car.Object().Require<Vehicle::VehicleSound>().EngineSounds;
        // The first element of an empty vector may not be read, so the test stops here rather than
        // reach the comparison below.
        ASSERT_FALSE(own.empty());
        EXPECT_TRUE(controller.EngineAudioSource->Clip == own.front()) << name;
        EXPECT_TRUE(controller.EngineAudioSource->IsPlaying()) << name;
        car.GetOut();
        // Both cars are placed at the origin, so the first one is left, given back to its pool and
        // the hero woken before the second arrives.
        Play(2);
        PoolManager::Instance()->ReturnToPool(car);
        Hero().Object().SetActive(true);
    }
}

}  // namespace
}  // namespace Game
