#include "vehicles/controller/VehicleController.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/VehicleSpecific.h"

namespace Game::Vehicle {

void VehicleController::Describe(Fields<VehicleController>& fields) {
    fields.Add("CameraModeType", &VehicleController::CameraModeType);
    fields.Add("ConfigName", &VehicleController::ConfigName);
    fields.Add("VehicleType", &VehicleController::VehicleType);
    fields.Add("EngineAudioSource", &VehicleController::EngineAudioSource);
    fields.Add("BrakeAudioSource", &VehicleController::BrakeAudioSource);
    fields.Watch("IsInitialized", &VehicleController::IsInitialized);
    fields.Watch("DrivableVehicle", &VehicleController::DrivableVehicle);
    fields.Watch("engineEnabled", &VehicleController::engineEnabled);
}

void VehicleController::Init(Vehicle::DrivableVehicle& /*drivableVehicle*/) {}

void VehicleController::DeInit(Callback<> /*callbackAfterDeInit*/) {}

void VehicleController::SetCameraFollowTarget(Vehicle::DrivableVehicle& /*drivableVehicle*/) {}

void VehicleController::OnPhysicsStep() {}

void VehicleController::ShowDrowning(bool /*drowning*/) {}

}  // namespace Game::Vehicle
