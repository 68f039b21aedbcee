/*
 * Registers the engine loops and the shift sound as fields, with no limits on either.
 */
#include "vehicles/details/VehicleSound.h"

#include "platform/audio/AudioClip.h"

namespace Game::Vehicle {

void VehicleSound::Describe(Fields<VehicleSound>& fields) {
    fields.Add("EngineSounds", &VehicleSound::EngineSounds);
    fields.Add("GearShiftSound", &VehicleSound::GearShiftSound);
}

}  // namespace Game::Vehicle
