// The ways in: what each kind of vehicle needs before the walk to its door, the seating at the end of it, the slide
// onto the door point, and the instant way in of a transformation.

#include "player/interactions/PlayerInteractionsManager.h"
#include "foundation/feed/InGameLogManager.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/kick/SuperKick.h"
#include "player/locomotion/AnimationController.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleList.h"
#include "vehicles/controller/VehicleController.h"
#include "vehicles/details/VehicleSpecific.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace Game::Character {
namespace {

constexpr float CarTweakTimeOut = 3;         ///< s of blending into the seat of a car, helicopter or aircraft
constexpr float TwoWheelerTweakTimeOut = 1;  ///< s, of a bicycle or a motorcycle
constexpr float UprightMotorcycle = 0.9f;    ///< of its up along the world's, at or below which it is stood up
constexpr float MotorcycleLift = 1;          ///< m
constexpr float MotorcycleLookAhead = 2;     ///< m ahead, which it is turned to face

// An index past the end of the list gives null, just as an empty slot does. Callers use 0 for the
// usual door, 1 for the right side of a motorcycle and 3 for a forced entry, so with two doors 3
// gives null and MoveToVehicle drops the slide.
Ref<SceneObject> Door(Vehicle::DrivableVehicle& vehicle, size_t index) {
    const auto& doors = vehicle.VehiclePoints.EnterFromPositions;
    return index < doors.size() ? doors[index] : nullptr;
}

/// Rolls it level, keeping its pitch and heading.
void Level(SceneObject& vehicle) {
    const Vec3 euler = vehicle.Euler();
    vehicle.SetEuler({euler.x, euler.y, 0});
}

bool InWater(Vehicle::DrivableVehicle& vehicle) {
    return vehicle.WaterSensor && vehicle.WaterSensor->InWater();
}

}  // namespace

// The refusals stand here because GetInOutCar and the methods behind it use the vehicle and the
// player without checking them again. He must be alive and on the ground, with no kick, rope or
// flight under way, and not yet seated, sliding or blending into a seat.
void PlayerInteractionsManager::GetIntoVehicle() {
    const Ref<Character::Player> player = Player();
    const Ref<AnimationController> body = animationController();
    if (!LastDrivableVehicle || !player || !body) return;
    if (body->tweakStart || inVehicle || MovePlayerToVehicle || !LastDrivableVehicle->IsAbleToEnter()) return;
    if (SuperKick::IsInKickState() || !body->AnimOnGround || !player->IsLive()) return;
    if (body->RopeIsActive() || body->IsSuperFlying) return;
    player->NeedEnableNavMeshAgent(*LastDrivableVehicle);
    GetInOutCar(true);
}

// Every kind goes in through here, to keep one road; only the preparation and the door differ.
void PlayerInteractionsManager::GetInOutCar(bool goIn) {
    if (!goIn) return ExitCar();
    const Ref<Character::Player> player = Player();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    const Vehicle::VehicleType kind = vehicle.GetVehicleType();
    using enum Vehicle::VehicleType;
    // The kinds that return see to their own obstacle, or need none because he is seated at once;
    // the car alone breaks out to the AddObstacle at the end. A boat has no case, so nothing
    // happens for it here.
    switch (kind) {
        case Car:
            player->MoveToCar = true;
            skeletonOfCharacter = player->GetMetarig();
            player->CarToMove = Door(vehicle, 0);
            tweakTimeOut = CarTweakTimeOut;
            break;
        case Motorbike: return GetInOutMoto(true, false);
        case Bicycle: return GetInOutBike(true);
        case Tank: return GetInOutTank(true);
        case Mech: return GetInOutMech(true);
        case Copter: return GetInOutHelicopter(true);
        case Aircraft: return GetInOutAircraft(true);
        default: return;
    }
    AddObstacle(vehicle);
}

// The motorcycle may be lying on its side. It is lifted before it is turned upright, so that it
// does not swing up through the ground.
void PlayerInteractionsManager::GetInOutMoto(bool goIn, bool isRagdoll) {
    if (!goIn) return ExitMoto(isRagdoll);
    const Ref<Character::Player> player = Player();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    SceneObject& root = vehicle.Object();
    // The product of two unit vectors is the cosine of the angle between them, so 0.9 is a lean of
    // about 26 degrees. At 10 degrees it is 0.98 and the motorcycle stays put; lying flat it is 0
    // and it goes up a metre.
    if (Dot(root.Up(), Up) <= UprightMotorcycle) root.SetPosition(root.Position() + Up * MotorcycleLift);
    for (const Ref<Vehicle::SimpleWheelController>& wheel :
         root.GetAllInChildren<Vehicle::SimpleWheelController>(Inactive::Include)) {
        wheel->ResetWheelCollider();
    }
    // Facing a point on its own forward line keeps its heading and pitch, while the world's up
    // takes away the roll.
    root.LookAt(root.Position() + root.Forward() * MotorcycleLookAhead, Up);
    // Any speed left from rolling or falling would carry it away from the player who is walking to
    // its door.
    if (const Ref<RigidBody> body = vehicle.MainRigidbody()) body->SetVelocity(Zero);
    player->MoveToCar = true;
    player->CarToMove = Door(vehicle, vehicle.PointOnTheLeft(player->Position()) ? 0 : 1);
    tweakTimeOut = TwoWheelerTweakTimeOut;
    AddObstacle(vehicle);
}

void PlayerInteractionsManager::GetInOutBike(bool goIn) {
    if (!goIn) return ExitBike();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    Level(vehicle.Object());
    Player()->MoveToCar = true;
    Player()->CarToMove = Door(vehicle, 0);
    tweakTimeOut = TwoWheelerTweakTimeOut;
    AddObstacle(vehicle);
}

// There is no walk and no door: his model is hidden and he counts as seated at once, so no time
// for a blend is set. ExitTank shows the model again.
void PlayerInteractionsManager::GetInOutTank(bool isIn) {
    if (!isIn) return ExitTank();
    const Ref<Character::Player> player = Player();
    if (player->rootModel) player->rootModel->SetActive(false);
    InteractionWithVehicle(/*isInstantSit=*/true);
}

void PlayerInteractionsManager::GetInOutMech(bool goIn) {
    if (!goIn) return ExitMech();
    GetInOutTank(true);
}

void PlayerInteractionsManager::GetInOutHelicopter(bool goIn) {
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (!goIn) return ExitFlying(vehicle.OnGround, JumpOutFromHelicopterAnimationLenght);
    // Asked before anything is changed, so a refusal leaves no walk begun and no obstacle behind.
    // Aircraft come through here too.
    if (InWater(vehicle)) return;
    Player()->MoveToCar = true;
    Level(vehicle.Object());
    Player()->CarToMove = Door(vehicle, 0);
    tweakTimeOut = CarTweakTimeOut;
    AddObstacle(vehicle);
}

void PlayerInteractionsManager::GetInOutAircraft(bool isIn) {
    if (!isIn) {
        // Being on the ground is not enough for an aircraft: if it still rolls at
        // DropFromSpeedMoto or faster, he jumps out as he would in the air.
        return ExitFlying(LastDrivableVehicle->OnGround && VehicleSpeed() < DropFromSpeedMoto,
                          JumpOutFromAircraftAnimationLenght);
    }
    GetInOutHelicopter(true);
}

// Ties him to the vehicle and starts the slide that MoveToVehicle carries on frame by frame; the
// blend into the seat comes later, from TweakSeat. With a recharging weapon or no vehicle it does
// nothing, and the obstacles stay.
void PlayerInteractionsManager::InteractionWithVehicle(bool isInstantSit) {
    if (!InteractionsAllowed() || !LastDrivableVehicle) return;
    const Ref<Character::Player> player = Player();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    RemoveObstacles();
    // The seat's driver rides under the vehicle; one that the vehicle was handed from elsewhere counts as well.
    Ref<Vehicle::DummyDriver> seated = vehicle.GetInChildren<Vehicle::DummyDriver>(Inactive::Include);
    if (!seated) seated = vehicle.DummyDriver;
    // Only a living driver in the seat makes the entry forced. The flag outlives this call, as
    // MoveToVehicle picks the door by it.
    forceEnter = seated && !seated->DriverDead && seated->HaveDriver();
    // Until the slide ends and clears this, IsPossibleGetOut refuses to let him out.
    MovePlayerToVehicle = true;
    vehicle.Drive(*player);
    skeletonOfCharacter = player->GetMetarig();
    characterHips = player->GetHips();
    driverHips = GetDriverHips(vehicle);
    // As a child of the vehicle he is carried along if it moves during the slide.
    player->Object().SetParent(vehicle.Object());
    player->GetInOutVehicle(/*isInOut=*/true, forceEnter, vehicle, /*crash=*/false);
    if (vehicle.controller) vehicle.controller->Animate(vehicle);
    // On a motorcycle taken from its rider, the hero can be hurt only once the rider has been thrown off.
    const bool riderWaits = seated && vehicle.GetVehicleType() == Vehicle::VehicleType::Motorbike;
    player->ProceedDriverStatus(vehicle, /*isGettingIn=*/true, riderWaits ? GetInMotorcycleAnimationLength : 0);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (seated) seated->InitOutOfVehicle(forceEnter, player, IsReplaceOnRagdollAfterAnimation());
    if (const Ref<InGameLogManager> feed = InGameLogManager::IfAny(); feed && vehicle.VehicleSpecificPrefab) {
        feed->RegisterNewMessage(MessageType::SitInCar, Vehicle::VehicleListName(vehicle.VehicleSpecificPrefab->Name));
    }
    inVehicle = true;
    sitInVehicle = isInstantSit;
}

Ref<SceneObject> PlayerInteractionsManager::GetDriverHips(Vehicle::DrivableVehicle& vehicle) {
    // Cleared first, so that a vehicle without a pose does not leave him blending into the
    // skeleton of the last one. Null hips are a valid answer: TweakSeat then leaves the body to
    // its own clip.
    skeletonInVehicle = nullptr;
    if (vehicle.controller && vehicle.controller->VehicleSpecific) {
        if (const Ref<SceneObject> pose = vehicle.controller->VehicleSpecific->PlayerSkeleton()) {
            // One pose serves every model of car, whose seats stand at heights and places of their own.
            if (const Ref<SceneObject> seat = vehicle.VehiclePoints.DriverPosition)
                pose->SetWorldPose(seat->WorldPose());
            skeletonInVehicle = pose->FindChild("metarig");
        }
    }
    return skeletonInVehicle ? skeletonInVehicle->FindChild("hips") : nullptr;
}

// One frame's step of the slide. If the vehicle or the door is missing the flag is cleared all the
// same, or IsPossibleGetOut would keep him locked in.
void PlayerInteractionsManager::MoveToVehicle() {
    if (!LastDrivableVehicle) {
        MovePlayerToVehicle = false;
        return;
    }
    const Ref<Character::Player> player = Player();
    Vehicle::DrivableVehicle& vehicle = *LastDrivableVehicle;
    const bool motorbike = vehicle.GetVehicleType() == Vehicle::VehicleType::Motorbike;
    size_t index = 0;
    if (forceEnter && !motorbike) {
        index = 3;
    } else if (motorbike && !vehicle.PointOnTheLeft(player->Position())) {
        index = 1;
    }
    const Ref<SceneObject> door = Door(vehicle, index);
    if (!door || !player) {
        MovePlayerToVehicle = false;
        return;
    }
    SceneObject& body = player->Object();
    // The share is of the gap that is left, so he slows as he nears: at a speed of 5 and a frame
    // of 0.02 s he covers a tenth of it. The clamp keeps a long frame from carrying him past the
    // door.
    const float share = Clamp(Time::Delta() * MovePlayerToVehicleSpeed, 0.f, 1.f);
    body.SetPosition(Lerp(body.Position(), door->Position(), share));
    body.SetRotation(Slerp(body.Rotation(), door->Rotation(), RotatePlayerToVehicleSpeed));
    // A slide by shares closes in without quite arriving, so within this reach he is put exactly
    // on the point. Both sides are squares, which saves a root.
    if (LengthSquared(body.Position() - door->Position()) >= DoorReachSquared) return;
    MovePlayerToVehicle = false;
    body.SetWorldPose(door->WorldPose());
    if (player->agent) player->agent->SetEnabled(false);
}

// There is no walk and no blend. For a transformation he is neither tied to the vehicle here nor
// posed at its wheel. LastDrivableVehicle is set first because the buttons and MoveToVehicle read
// it.
void PlayerInteractionsManager::InstantEnterVehicle(Vehicle::DrivableVehicle& vehicle, bool isTransformer) {
    const Ref<Character::Player> player = Player();
    LastDrivableVehicle = vehicle;
    skeletonOfCharacter = player->GetMetarig();
    characterHips = player->GetHips();
    if (!isTransformer) {
        driverHips = GetDriverHips(vehicle);
        player->Object().SetParent(vehicle.Object());
        if (characterHips && driverHips) MoveCharacterToSitPosition(*characterHips, *driverHips, 1);
        MovePlayerToVehicle = true;
    }
    player->GetInOutVehicle(/*isInOut=*/true, forceEnter, vehicle, /*crash=*/false);
    vehicle.Drive(*player);
    player->ProceedDriverStatus(vehicle, /*isGettingIn=*/true, 0);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (const Ref<InGameLogManager> feed = InGameLogManager::IfAny(); feed && vehicle.VehicleSpecificPrefab) {
        feed->RegisterNewMessage(MessageType::SitInCar, Vehicle::VehicleListName(vehicle.VehicleSpecificPrefab->Name));
    }
    inVehicle = true;
    sitInVehicle = true;
}

}  // namespace Game::Character
