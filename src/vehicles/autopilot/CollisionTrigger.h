#pragma once

#include "foundation/Game.h"

namespace Game::Vehicle {

class Autopilot;

/// One of the sensor boxes of a car that drives itself: it tells the driving what it touches, and which box it is.
class CollisionTrigger final : public Component {
public:
    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };

    Sensor SensorType = Sensor::Front;
    Ref<Vehicle::Autopilot> autopilot;  ///< found among its parents

    static void Describe(Fields<CollisionTrigger>& fields);

private:
    void OnCreated() override { FindAutopilot(); }
    void OnTriggerStay(Collider& other) override;
    void FindAutopilot();
};

}  // namespace Game::Vehicle
