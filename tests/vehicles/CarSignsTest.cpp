#include "CarTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Search.h"
#include "vehicles/details/CarSpecific.h"

namespace Game {
namespace {

using CarSignsTest = CarTest;

// Far from the row of slopes and the pavement along z = 110.
constexpr Vec3 OpenGround{-90, 0, -80};

// What the player sees and hears of a car's brakes: its tail lamps lit, and its tyres squealing while it slows.
TEST_F(CarSignsTest, EveryCarLightsItsTailLampsAndSquealsWhileItBrakesByTheKey) {
    const char* const names[] = {"Hatchback", "Saloon", "Taxi", "Van", "PickupTruck", "SportsCar", "PoliceCar"};
    for (int i = 0; i < std::ssize(names); ++i) {
        SCOPED_TRACE(names[i]);
        // Each in a lane of its own.
        DrivableCar& car = Car(OpenGround + Vec3(i * 5.f, 0, 0), 0, names[i]);
        Play(1);
        CarController& controller = Drive(car);
        ASSERT_TRUE(controller.carSpecific);
        const std::vector<Ref<SceneObject>>& lamps = controller.carSpecific->Taillights;
        ASSERT_FALSE(lamps.empty());
        const auto lit = [&] { return std::ranges::all_of(lamps, [](const auto& lamp) { return lamp->IsActive(); }); };
        const auto unlit = [&] {
            return std::ranges::none_of(lamps, [](const auto& lamp) { return lamp->IsActive(); });
        };
        AudioSource& brakes = *controller.BrakeAudioSource;

        Key("W", true);
        ASSERT_TRUE(Until(6, [&] { return car.Speed() >= 40; }));
        EXPECT_TRUE(unlit());
        Key("W", false);
        Key("S", true);
        Frames(2);
        EXPECT_TRUE(lit());
        EXPECT_TRUE(brakes.IsPlaying());
        EXPECT_EQ(brakes.Clip.Name(), "TyreSqueal");
        Key("S", false);
        Frames(2);
        EXPECT_TRUE(unlit());
        EXPECT_FALSE(brakes.IsPlaying());

        // Left while it brakes, it does not show them lit when a door opens for someone later.
        Key("S", true);
        Frames(2);
        car.GetOut();
        Key("S", false);
        Play(3);
        Hero().Object().SetActive(true);
        car.OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, true);
        const Ref<Vehicle::CarSpecific> details = car.vehicleSpecific.As<Vehicle::CarSpecific>();
        ASSERT_TRUE(details);
        EXPECT_TRUE(std::ranges::none_of(details->Taillights, [](const auto& lamp) { return lamp->IsActive(); }));
        Play(2);
    }
}

TEST_F(CarSignsTest, AScrapeAlongAWallAtSpeedThrowsSparksAtTheContact) {
    SceneObject& wall = Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Size": [0.4, 1.2, 80]}})");
    wall.SetPosition({OpenGround.x + 2.4f, 0.6f, OpenGround.z + 40});
    const auto sparks = [] {
        std::vector<Ref<ParticleSystem>> found;
        for (const Ref<ParticleSystem>& system : FindAllInScene<ParticleSystem>())
            if (system->Object().Name().starts_with("ScratchSparks") && system->ParticleCount() > 0)
                found.push_back(system);
        return found;
    };
    DrivableCar& car = Car(OpenGround);
    Play(1);
    Drive(car);

    // Along it at speed, steered into it.
    Key("W", true);
    ASSERT_TRUE(Until(6, [&] { return car.Speed() >= 45; }));
    Key("D", true);
    ASSERT_TRUE(Until(3, [&] { return !sparks().empty(); }));
    Key("D", false);
    Key("W", false);
    EXPECT_NEAR(sparks().front()->Object().Position().x, wall.Position().x - 0.2f, 0.05f) << "on the wall's face";
}

}  // namespace
}  // namespace Game
