#pragma once

#include "foundation/pool/PoolManager.h"
#include "platform/content/Template.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerTest.h"
#include "vehicles/car/CarController.h"
#include "vehicles/car/DrivableCar.h"
#include "vehicles/status/VehicleStatus.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game {

/// The hero and the hatchback on the proving ground: flat and clear around the origin, a pavement 0.15 m high at x 0
/// to 20 from z = 110, and a pool 3 m deep at x 120 to 140.
class CarTest : public PlayerTest {
protected:
    using DrivableCar = Vehicle::DrivableCar;
    using CarController = Vehicle::CarController;

    static DrivableCar& Car(Vec3 at, float yaw = 0, std::string_view name = "Hatchback") {
        const Ref<SceneObject> prefab = Template::Load(name);
        return *PoolManager::Instance()->GetFromPool<DrivableCar>(prefab, at, FromEuler({0, yaw, 0}));
    }

    /// He takes the wheel, and steps out of the way: getting in and out is not what these tests are about.
    CarController& Drive(DrivableCar& car) {
        car.Drive(Hero());
        Hero().Object().SetActive(false);
        return *car.controller.As<CarController>();
    }

    static void Key(std::string_view name, bool down) { Input::Post(KeyEvent{Platform::Key(name), down}); }

    static Vec3 Velocity(DrivableCar& car) { return car.MainRigidbody()->Velocity(); }
    static float Upright(const DrivableCar& car) { return car.Object().Up().y; }

    /// Runs until the condition holds, and says whether it did.
    bool Until(
        float seconds, FunctionRef<bool()> condition, FunctionRef<void()> eachFrame = [] {}) {
        for (const float end = Time::Now() + seconds; Time::Now() < end; Frames()) {
            if (condition()) return true;
            eachFrame();
        }
        return condition();
    }
};

}  // namespace Game
