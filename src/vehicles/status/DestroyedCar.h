#pragma once

#include "foundation/Game.h"

namespace Platform {
class RigidBody;
}

namespace Game::Vehicle {

/// What is left of a car: its wheels fly off, and it is put together again before it goes back to its pool.
class DestroyedCar final : public Component {
public:
    struct StartedTranform {
        Ref<SceneObject> Object;
        Vec3 LocalPosition;
        Quat LocalRotation;
    };

    std::vector<Ref<RigidBody>> LeftWheels;
    std::vector<Ref<RigidBody>> RightWheels;
    float WheelPushStrength = 10;  ///< N on each wheel, outward
    std::vector<StartedTranform> startedTranforms;

    static void Describe(Fields<DestroyedCar>& fields);

    void Init();
    /// Puts the wheels back and goes home after so many seconds.
    void DeInitWithDelay(float delay);

private:
    Routine Reassemble(float delay);
};

}  // namespace Game::Vehicle
