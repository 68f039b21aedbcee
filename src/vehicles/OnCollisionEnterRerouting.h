#pragma once

#include "foundation/Game.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Hands the contacts of a collider that sits on a body of its own under a vehicle to the vehicle.
class OnCollisionEnterRerouting final : public Component {
public:
    Ref<DrivableVehicle> Reciever;

    static void Describe(Fields<OnCollisionEnterRerouting>& fields);

private:
    void OnContactEnter(const Contact& contact) override;
};

}  // namespace Game::Vehicle
