#pragma once

#include "foundation/Game.h"

namespace Platform {
class AudioClip;
}

namespace Game::Vehicle {

/// The engine of a vehicle as heard: one loop for each gear, and the sound of a shift.
class VehicleSound final : public Component {
public:
    std::vector<Asset<AudioClip>> EngineSounds;
    Asset<AudioClip> GearShiftSound;

    static void Describe(Fields<VehicleSound>& fields);
};

}  // namespace Game::Vehicle
