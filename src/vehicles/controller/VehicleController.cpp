/*
 * Ties a controller to one vehicle and lets it go again. Init gathers what the drive needs from
 * the vehicle, points the controls and the camera at it and starts the engine loop; DeInit drops
 * those references and reports through a callback. In between, each physics step decides afresh
 * whether the vehicle is drowning, then sets the engine and the banner to match.
 */
#include "vehicles/controller/VehicleController.h"

#include "camera/CameraManager.h"
#include "camera/controls/Controls.h"
#include "camera/modes/CameraMode.h"
#include "foundation/pool/PoolManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "player/manager/PlayerManager.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/details/VehicleSound.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

void VehicleController::Describe(Fields<VehicleController>& fields) {
    fields.Add("CameraModeType", &VehicleController::CameraModeType);
    fields.Add("ConfigName", &VehicleController::ConfigName);
    fields.Add("VehicleType", &VehicleController::VehicleType);
    fields.Add("EngineAudioSource", &VehicleController::EngineAudioSource);
    fields.Add("BrakeAudioSource", &VehicleController::BrakeAudioSource);
    fields.Watch("IsInitialized", &VehicleController::IsInitialized);
    // State that Init, DeInit and the physics step write, so it is watched, not added like the
    // settings above.
    fields.Watch("DrivableVehicle", &VehicleController::DrivableVehicle);
    fields.Watch("engineEnabled", &VehicleController::engineEnabled);
    fields.Watch("drowning", &VehicleController::drowning);
}

void VehicleController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    if (drivableVehicle.VehicleSpecificPrefab) {
        VehicleSpecific = PoolManager::Instance()->GetFromPool(drivableVehicle.VehicleSpecificPrefab);
        VehicleSpecific->Object().SetParent(Object(), Keep::LocalPose);
        VehicleSpecific->Object().SetLocalPose({});
        if (const Ref<VehicleStatus> status = drivableVehicle.GetVehicleStatus()) status->ShowHarm();
    }
    MainRigidbody = drivableVehicle.MainRigidbody();
    // Read before ApplyCenterOfMass is called below, so it keeps the body's centre as it stood at
    // binding; zero without a body.
    primordialCenterOfMass = MainRigidbody ? MainRigidbody->CenterOfMass() : Zero;
    DrivableVehicle = drivableVehicle;
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(drivableVehicle);
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) player = players->Player();
    drivableVehicle.ApplyCenterOfMass(drivableVehicle.VehiclePoints.CenterOfMass);

    // The model's own engine when its details have one, else the vehicle's.
    const Ref<CarSpecific> details = drivableVehicle.VehicleSpecificPrefab.As<CarSpecific>();
    const Ref<VehicleSound> sounds = drivableVehicle.SoundsPrefab;
    // Stays null unless a list with at least one entry is found, so front() below has an element.
    // If that first entry is empty no loop starts: once the details' list is chosen, the vehicle's
    // sounds aren't tried.
    const std::vector<Asset<AudioClip>>* engine = nullptr;
    if (details && !details->EngineSounds.empty()) {
        engine = &details->EngineSounds;
    } else if (sounds && !sounds->EngineSounds.empty()) {
        engine = &sounds->EngineSounds;
    }
    if (EngineAudioSource && engine && engine->front()) {
        EngineAudioSource->Clip = engine->front();
        EngineAudioSource->Play();
    }
    IsInitialized = true;
}

// The callback runs last, when the body, the vehicle and the details have already been let go, so
// it can't reach them through this controller.
void VehicleController::DeInit(Callback<> callbackAfterDeInit) {
    IsInitialized = false;
    drowning = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->Clip = {};
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    // The member is emptied before the copy goes back, so nothing that runs during the return
    // finds it here.
    if (const Ref<Vehicle::VehicleSpecific> details = std::exchange(VehicleSpecific, nullptr))
        PoolManager::Instance()->ReturnToPool(details);
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::SetCameraFollowTarget(Vehicle::DrivableVehicle& drivableVehicle) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera) return;
    camera->SetCameraTarget(drivableVehicle.Object());
    if (const Ref<CameraMode> mode = camera->SetMode(CameraModeType)) mode->SetCameraConfigMode(ConfigName);
}

void VehicleController::OnPhysicsStep() {
    if (player) AdvancePlayerStats();
    // Without a vehicle the sensor is null as well, so the test below stops before it reaches
    // DrivableVehicle.
    const Ref<Character::WaterSensor> sensor = DrivableVehicle ? DrivableVehicle->WaterSensor : nullptr;
    drowning = sensor && sensor->InWater() && DrivableVehicle->DeepInWater;
    if (drowning) {
        Drowning();
    } else {
        // Runs on each step that isn't drowning, so the engine comes back by itself after water,
        // and a DisableEngine from elsewhere lasts only until the next such step.
        EnableEngine();
    }
    if (player) ShowDrowning(drowning);
}

}  // namespace Game::Vehicle
