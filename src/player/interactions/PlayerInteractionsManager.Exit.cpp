// The ways out: by the door, jumping out of a moving vehicle, when it sinks, when he dies at the wheel, and the instant
// way out of a transformation or a swap of heroes.

#include "player/interactions/PlayerInteractionsManager.h"
#include "camera/CameraManager.h"
#include "camera/controls/Controls.h"
#include "camera/modes/CameraMode.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/death/PlayerDieManager.h"
#include "player/locomotion/AnimationController.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/controller/VehicleController.h"

namespace Game::Character {
namespace {

/// Only his heading is kept: a seat on a slope must not leave him leaning.
void KeepYaw(SceneObject& body) {
    body.SetEuler({0, body.Euler().y, 0});
}

}  // namespace

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    // Refuses while he slides to the door or blends into the seat. It also vouches for
    // LastDrivableVehicle, which the methods below use unchecked.
    if (!IsPossibleGetOut()) return;
    const Ref<Character::Player> player = Player();
    const Ref<Vehicle::DrivableVehicle> vehicle = LastDrivableVehicle;
    if (vehicle->DeepInWater) {
        // Whatever it is, he swims out of a sunken one at once.
        player->Object().SetParent(nullptr);
        ResetCharacterHipsParent();
        // A tank or a mech hid his model on the way in, and this path skips ExitTank, which would
        // have shown it.
        if (player->rootModel) player->rootModel->SetActive(true);
        player->GetInOutVehicle(/*isInOut=*/false, /*force=*/false, *vehicle, /*crash=*/true);
        KeepYaw(player->Object());
        return FinishGetOut(*vehicle, isRaggdol);
    }
    using enum Vehicle::VehicleType;
    // These are the methods of the way in, whose false leads to the Exit half for the kind. A boat
    // has none and goes straight to the common end.
    switch (vehicle->GetVehicleType()) {
        case Car: GetInOutCar(false); break;
        case Motorbike: GetInOutMoto(false, isRaggdol); break;
        case Bicycle: GetInOutBike(false); break;
        case Tank: GetInOutTank(false); break;
        case Mech: GetInOutMech(false); break;
        case Copter: GetInOutHelicopter(false); break;
        case Aircraft: GetInOutAircraft(false); break;
        default: break;
    }
    FinishGetOut(*vehicle, isRaggdol);
}

// The common end: the camera and the controls go back to him, the vehicle is released, and the
// buttons and flags follow. Clearing inVehicle is what lets SlowUpdate look for vehicles again.
void PlayerInteractionsManager::FinishGetOut(Vehicle::DrivableVehicle& vehicle, bool isRaggdol) {
    const Ref<Character::Player> player = Player();
    const Ref<CameraManager> camera = CameraManager::Instance();
    camera->SetMode(camera->ActivateModeOnStart, false);
    if (const Ref<CameraMode> mode = camera->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
    if (!isRaggdol) camera->SetCameraTarget(player->Object());
    player->ResetControlsPanel();
    vehicle.GetOut();
    player->ProceedDriverStatus(vehicle, /*isGettingIn=*/false, 0);
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    // This makes the next switch of the buttons wait as well, until OutVehicleButton clears it.
    // Without it the next SlowUpdate could show the button for getting in at once.
    outFromCar = true;
    inVehicle = false;
    sitInVehicle = false;
}

// The halves of the way out that differ by kind; the common end follows in GetOutFromVehicle.
void PlayerInteractionsManager::ExitCar() {
    const Ref<Character::Player> player = Player();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    // From DropFromSpeedCar up, and if the vehicle has a clip for it, he jumps and the car is not
    // stopped. Otherwise it is stopped dead first and he gets out by the door.
    if (VehicleSpeed() >= DropFromSpeedCar && vehicle.HasExitAnimation()) {
        ResetCharacterHipsParent();
        player->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, vehicle);
        return;
    }
    if (vehicle.controller) vehicle.controller->StopVehicle(/*inMoment=*/true);
    ResetCharacterHipsParent();
    const bool crash = !vehicle.controller || !vehicle.controller->EnabledToExit();
    player->GetInOutVehicle(/*isInOut=*/false, /*force=*/false, vehicle, crash);
    KeepYaw(player->Object());
}

void PlayerInteractionsManager::ExitMoto(bool isRagdoll) {
    const Ref<Character::Player> player = Player();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    const float speed = VehicleSpeed();
    // Being a ragdoll rules out the jump at any speed. Otherwise he steps off below
    // DropFromSpeedMoto and jumps from there up, and from DropFromSpeedFastMoto the jump is passed
    // one more flag as true.
    if (speed >= DropFromSpeedMoto && !isRagdoll) {
        player->Object().SetParent(nullptr);
        ResetCharacterHipsParent();
        player->ResetRotation();
        player->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true, false,
                                   false, vehicle);
        vehicle.ConstraintsSetup(/*isin=*/false);
        return;
    }
    ResetCharacterHipsParent();
    player->ResetRotation();
    vehicle.StopVehicle();
    player->GetInOutVehicle(/*isInOut=*/false, /*force=*/false, vehicle, isRagdoll);
}

// The hips go back under the skeleton before SwitchSkeletons returns it to his model and rebinds
// the animator.
void PlayerInteractionsManager::ExitBike() {
    ResetCharacterHipsParent();
    SwitchSkeletons(false, true);
    Player()->GetInOutVehicle(/*isInOut=*/false, /*force=*/false, *LastDrivableVehicle, /*crash=*/false);
}

void PlayerInteractionsManager::ExitTank() {
    const Ref<Character::Player> player = Player();
    ResetCharacterHipsParent();
    if (player->rootModel) player->rootModel->SetActive(true);
    player->GetInOutVehicle(/*isInOut=*/false, /*force=*/false, *LastDrivableVehicle, /*crash=*/false);
}

void PlayerInteractionsManager::ExitMech() {
    ExitTank();
    const Ref<CameraManager> camera = CameraManager::Instance();
    // This reaches the mode still in use from the drive; FinishGetOut does the same for the start
    // mode once it has changed to it.
    if (const Ref<CameraMode> mode = camera->GetCurrentCameraMode()) mode->SetCameraConfigMode("Default");
}

// Helicopters and aircraft share this, and their callers decide what counts as landed. If it has
// not landed he jumps, with the clip length of the kind.
void PlayerInteractionsManager::ExitFlying(bool landed, float jumpLength) {
    const Ref<Character::Player> player = Player();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    ResetCharacterHipsParent();
    if (landed) return player->GetInOutVehicle(/*isInOut=*/false, /*force=*/false, vehicle, /*crash=*/false);
    player->JumpOutFromVehicle(true, jumpLength, false, false, true, true, vehicle);
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    const Ref<Character::Player> player = Player();
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::IfAny()) {
        // Set before the call, so that whatever OnPlayerDie does can already tell this death from
        // others.
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    const Ref<CameraManager> camera = CameraManager::Instance();
    // The way out below sets the start mode again straight after; the dead mode is only passed through.
    camera->SetMode(camera->GetCameraModeByType(Modes::Type::Dead), false);
    // The slide and the blend must both be ended first: IsPossibleGetOut refuses during either,
    // and he would stay in the vehicle dead.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    if (player->IsTransformer) {
        InstantExitVehicle(false);
        return;
    }
    const Ref<Vehicle::DrivableVehicle> vehicle = LastDrivableVehicle;
    GetOutFromVehicle(false);
    if (!vehicle) return;
    using enum Vehicle::VehicleType;
    // Cars and aircraft break out to the second jump at the end. Motorcycles, helicopters and
    // bicycles turn him into a ragdoll that is not to wake up. For the rest, such as a tank, the
    // way out above is all.
    switch (vehicle->GetVehicleType()) {
        case Car:
        case Aircraft: ResetCharacterHipsParent(); break;
        case Motorbike:
        case Copter:
            player->Object().SetParent(nullptr);
            ResetCharacterHipsParent();
            player->ReplaceOnRagdoll(/*canWakeUp=*/false, /*isDrowning=*/false);
            return;
        case Bicycle:
            SwitchSkeletons(false, true);
            player->ReplaceOnRagdoll(/*canWakeUp=*/false, /*isDrowning=*/false);
            return;
        default: return;
    }
    // A fast car has already thrown him out above; this second jump is his fall as a ragdoll.
    player->JumpOutFromVehicle(false, vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0, true, false,
                               false, false, vehicle);
}

// Finds the vehicle by his parent, not by LastDrivableVehicle, and returns it, or null with
// nothing changed if he is not the child of one. It does not ask IsPossibleGetOut, so a slide or a
// blend does not hold it up. The argument makes no difference.
Ref<Vehicle::DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/) {
    const Ref<Character::Player> player = Player();
    const Ref<SceneObject> parent = player->Object().Parent();
    const Ref<Vehicle::DrivableVehicle> vehicle = parent ? parent->Get<Vehicle::DrivableVehicle>() : nullptr;
    if (!vehicle) return nullptr;
    LastDrivableVehicle = vehicle;
    if (vehicle->controller) vehicle->controller->StopVehicle(/*inMoment=*/true);
    ResetCharacterHipsParent();
    player->Object().SetParent(nullptr);
    // Done once the hips are back from the seat, so that the animator is rebound to a whole
    // skeleton.
    SwitchSkeletons(false, true);
    player->GetInOutVehicle(/*isInOut=*/false, /*force=*/false, *vehicle, /*crash=*/false);
    player->ResetRotation();
    const Ref<CameraManager> camera = CameraManager::Instance();
    camera->SetMode(camera->ActivateModeOnStart, false);
    camera->SetCameraTarget(player->Object());
    Controls::SetControlsByType(ControlsType::Character);
    vehicle->GetOut();
    player->ProceedDriverStatus(*vehicle, /*isGettingIn=*/false, 0);
    outFromCar = true;
    inVehicle = false;
    sitInVehicle = false;
    return vehicle;
}

}  // namespace Game::Character
