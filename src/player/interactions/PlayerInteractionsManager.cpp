/*
 * Ties the hero to the vehicles around him: it keeps a list of those he has met, picks one into
 * LastDrivableVehicle and shows the button for getting in or out. A press starts the walk to the
 * door; later OnFrame runs the slide onto the door point and OnAfterFrame the blend into the seat.
 * MovePlayerToVehicle and the animation's tweakStart mark those two stages, and the ordinary way
 * out is refused until both are clear. While inVehicle is set SlowUpdate picks no other vehicle,
 * so LastDrivableVehicle stays the one to get out of.
 */
#include "player/interactions/PlayerInteractionsManager.h"

#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/body/Player.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleType.h"

namespace Game::Character {

void SpritesForGetInButton::Describe(Fields<SpritesForGetInButton>& fields) {
    fields.Add("Car", &SpritesForGetInButton::Car);
    fields.Add("Motorbike", &SpritesForGetInButton::Motorbike);
    fields.Add("Bicycle", &SpritesForGetInButton::Bicycle);
    fields.Add("Tank", &SpritesForGetInButton::Tank);
    fields.Add("Copter", &SpritesForGetInButton::Copter);
    fields.Add("Mech", &SpritesForGetInButton::Mech);
    fields.Add("Boat", &SpritesForGetInButton::Boat);
    fields.Add("Aircraft", &SpritesForGetInButton::Aircraft);
}

// Null for a kind without a picture, on which the button keeps the one it had. The pointer may
// also lead to an asset that is not set, so the caller checks for both.
const Asset<Sprite>* SpritesForGetInButton::For(Vehicle::VehicleType kind) const {
    using Kind = Vehicle::VehicleType;
    switch (kind) {
        case Kind::Car: return &Car;
        case Kind::Motorbike: return &Motorbike;
        case Kind::Bicycle: return &Bicycle;
        case Kind::Tank: return &Tank;
        case Kind::Copter: return &Copter;
        case Kind::Boat: return &Boat;
        case Kind::Aircraft: return &Aircraft;
        case Kind::Mech: return &Mech;
        default: return nullptr;
    }
}

void PlayerInteractionsManager::Describe(Fields<PlayerInteractionsManager>& fields) {
    fields.Add("MovePlayerToVehicleSpeed", &PlayerInteractionsManager::MovePlayerToVehicleSpeed, AtLeast(0));
    // This is the share of the turn made in a frame, which is why it is held between 0 and 1; the
    // speed above is multiplied by the frame's time instead.
    fields.Add("RotatePlayerToVehicleSpeed", &PlayerInteractionsManager::RotatePlayerToVehicleSpeed, Between(0, 1));
    fields.Add("GetInVehicleButton", &PlayerInteractionsManager::GetInVehicleButton);
    fields.Add("GetOutVehicleButton", &PlayerInteractionsManager::GetOutVehicleButton);
    fields.Add("GetInMetroButton", &PlayerInteractionsManager::GetInMetroButton);
    fields.Add("GetInSprites", &PlayerInteractionsManager::GetInSprites);
    fields.Watch("LastDrivableVehicle", &PlayerInteractionsManager::LastDrivableVehicle);
    fields.Watch("MovePlayerToVehicle", &PlayerInteractionsManager::MovePlayerToVehicle);
    fields.Watch("forceEnter", &PlayerInteractionsManager::forceEnter);
    fields.Watch("outFromCar", &PlayerInteractionsManager::outFromCar);
    fields.Watch("currentStateForGetInButton", &PlayerInteractionsManager::currentStateForGetInButton);
    fields.Watch("tweakTimer", &PlayerInteractionsManager::tweakTimer);
    fields.Watch("tweakTimeOut", &PlayerInteractionsManager::tweakTimeOut);
    fields.Watch("inVehicle", &PlayerInteractionsManager::inVehicle);
    fields.Watch("sitInVehicle", &PlayerInteractionsManager::sitInVehicle);
    fields.Watch("nearestVehicles", [](PlayerInteractionsManager& self) { return int(self.nearestVehicles.size()); });
    fields.Method("GetIntoVehicle", &PlayerInteractionsManager::GetIntoVehicle);
    fields.Method("GetOutFromVehicle", &PlayerInteractionsManager::GetOutFromVehicle);
}

Ref<Character::Player> PlayerInteractionsManager::Player() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player() : nullptr;
}

Ref<AnimationController> PlayerInteractionsManager::animationController() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->AnimationController() : nullptr;
}

// A recharging weapon bars both the seating and the choice of a vehicle. Without a manager nothing
// is barred.
bool PlayerInteractionsManager::InteractionsAllowed() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return !players || !players->WeaponIsRecharging();
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    const Ref<AnimationController> body = animationController();
    return LastDrivableVehicle && !(body && body->tweakStart) && inVehicle && !MovePlayerToVehicle;
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == Vehicle::VehicleType::Motorbike;
}

// LastDrivableVehicle alone proves nothing, for it is also set to a vehicle he merely stands near;
// its controller is what counts.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Position();
    const Ref<Character::Player> player = Player();
    if (!player) return Zero;
    // His ragdoll is kept ready while he stands, so only one that lies in his place counts.
    const Ref<SceneObject> hips = player->Object().IsActive() ? nullptr : player->GetRagdollHips();
    return hips ? hips->Position() : player->Position();
}

// A vehicle without a rigid body reads as standing still, so the ways out take it for a slow one.
float PlayerInteractionsManager::VehicleSpeed() const {
    const Ref<RigidBody> body = LastDrivableVehicle ? LastDrivableVehicle->MainRigidbody() : nullptr;
    return body ? Length(body->Velocity()) : 0;
}

// The buttons are the HUD's, which knows nothing of vehicles; they are bound here.
void PlayerInteractionsManager::OnStart() {
    if (const Ref<Button> getIn = GetInVehicleButton ? GetInVehicleButton->Get<Button>() : nullptr) {
        getIn->Clicked.Add(this, &PlayerInteractionsManager::GetIntoVehicle);
    }
    if (const Ref<Button> getOut = GetOutVehicleButton ? GetOutVehicleButton->Get<Button>() : nullptr) {
        getOut->Clicked.Add(this, [this] { GetOutFromVehicle(/*isRaggdol=*/false); });
    }
}

void PlayerInteractionsManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void PlayerInteractionsManager::OnFrame() {
    if (MovePlayerToVehicle) MoveToVehicle();
}

void PlayerInteractionsManager::OnAfterFrame() {
    // A clip that reaches a seat outside any vehicle has nothing to be blended into.
    const Ref<AnimationController> body = animationController();
    if (body && body->tweakStart && inVehicle) TweakSeat();
}

// Choosing while he rides would overwrite LastDrivableVehicle, on which the way out depends.
void PlayerInteractionsManager::SlowUpdate() {
    if (!inVehicle) ChooseNearestVehicle();
}

// A vehicle is listed once however often it is met, or ChooseNearestVehicle would not see that it
// is the only one.
void PlayerInteractionsManager::NewNearestVehicle(Vehicle::DrivableVehicle& vehicle) {
    const Ref<Vehicle::DrivableVehicle> listed = vehicle;
    if (std::ranges::find(nearestVehicles, listed) == nearestVehicles.end()) nearestVehicles.push_back(listed);
}

// Only those that report an obstacle added are remembered, so RemoveObstacles leaves the others
// alone.
void PlayerInteractionsManager::AddObstacle(Vehicle::DrivableVehicle& vehicle) {
    if (vehicle.AddObstacle()) vehiclesWithObstacles.emplace_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const Ref<Vehicle::DrivableVehicle>& vehicle : vehiclesWithObstacles) {
        if (vehicle) vehicle->RemoveObstacle();
    }
    vehiclesWithObstacles.clear();
}

// The bar is the first vehicle's distance and is never lowered, so the last one in the list that is near enough wins,
// not the nearest: the list is in the order in which the sensor met them.
void PlayerInteractionsManager::ChooseNearestVehicle() {
    // This comes first because the code below uses the entries unchecked.
    std::erase_if(nearestVehicles, [](const Ref<Vehicle::DrivableVehicle>& vehicle) { return !vehicle; });
    if (nearestVehicles.empty() || !InteractionsAllowed()) return SwitchInOutVehicleButtons(false, false, false);

    // A lone vehicle needs no comparing: in reach it is chosen, out of reach it is dropped and
    // both buttons go off.
    if (nearestVehicles.size() == 1 && nearestVehicles[0]->IsAbleToEnter()) {
        const Ref<Vehicle::DrivableVehicle> only = nearestVehicles[0];
        if (DistanceToPlayer(only->Position()) >= distanceForDisableGetIn) {
            nearestVehicles.clear();
            return SwitchInOutVehicleButtons(false, false, false);
        }
        LastDrivableVehicle = only;
        return SwitchInOutVehicleButtons(true, false, false);
    }

    const Ref<Character::Player> player = Player();
    // On his way to a door he keeps the vehicle he chose, even if another in the list is now
    // closer.
    if (player && player->MoveToCar) return;
    // With vehicles at 4, 2 and 3 m, all in reach and free to enter, the bar is 4 and each passes
    // it, so the third is kept although the second is nearer.
    const float bar = DistanceToPlayer(nearestVehicles[0]->Position());
    std::vector<Ref<Vehicle::DrivableVehicle>> gone;
    // Those out of reach are gathered here and erased after the loop, since erasing inside it
    // would break the iteration.
    for (const Ref<Vehicle::DrivableVehicle>& vehicle : nearestVehicles) {
        const float distance = DistanceToPlayer(vehicle->Position());
        if (distance >= distanceForDisableGetIn) {
            gone.push_back(vehicle);
        } else if (distance <= bar && vehicle->IsAbleToEnter()) {
            LastDrivableVehicle = vehicle;
            SwitchInOutVehicleButtons(true, false, false);
        }
    }
    std::erase_if(nearestVehicles, [&](const auto& vehicle) { return std::ranges::find(gone, vehicle) != gone.end(); });
}

// Shows or hides both buttons, at once or after a wait. For a transformed hero it does nothing,
// and if either button is missing it only warns.
void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    const Ref<Character::Player> player = Player();
    if (player && player->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) return Log::Warning("GetOutButton or GetInButton is not set");
    // Kept in a field because InVehicleButton reads it after its wait: of several calls the latest
    // decides, whereas OutVehicleButton shows what its own call asked for.
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType());
    // After a way out even a call that asks for no wait is delayed, so the button for getting back
    // in does not appear at once.
    if (wait || outFromCar) {
        // Each call starts a pair of its own; those already waiting keep theirs.
        Run(InVehicleButton());
        Run(OutVehicleButton(vehicleOut));
        return;
    }
    GetInVehicleButton->SetActive(vehicleIn);
    GetOutVehicleButton->SetActive(vehicleOut);
}

Routine PlayerInteractionsManager::InVehicleButton() {
    co_await Seconds(waitingTimeForVehicleButtons);
    if (GetInVehicleButton) GetInVehicleButton->SetActive(currentStateForGetInButton);
}

Routine PlayerInteractionsManager::OutVehicleButton(bool key) {
    co_await Seconds(waitingTimeForVehicleButtons);
    if (GetOutVehicleButton) GetOutVehicleButton->SetActive(key);
    outFromCar = false;
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(Vehicle::VehicleType vehicleType) {
    const Asset<Sprite>* picture = GetInSprites.For(vehicleType);
    if (!picture || !*picture || !GetInVehicleButton) return;
    const Ref<SceneObject> icon = GetInVehicleButton->FindChild("Icon");
    // Without a child of that name the first image found in the button is used, even an inactive
    // one.
    const Ref<Image> image = icon ? icon->Get<Image>() : GetInVehicleButton->GetInChildren<Image>(Inactive::Include);
    if (image) image->Sprite = *picture;
}

// Sets the same flags as FinishGetOut and offers the button for getting in after a wait, but
// leaves the camera, the player and the vehicle alone.
void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    sitInVehicle = false;
}

void PlayerInteractionsManager::ResetLastDrivableVehicle() {
    LastDrivableVehicle = nullptr;
    // Routines still waiting could switch a button back on later, so they are stopped before both
    // go off.
    StopRoutines();
    if (GetInVehicleButton) GetInVehicleButton->SetActive(false);
    if (GetOutVehicleButton) GetOutVehicleButton->SetActive(false);
}

}  // namespace Game::Character
