// The hero's own side of vehicles: the walk to a door, the body's way in and out, the jump out of a moving one, and the
// seat that stands for him while he drives.

#include "player/body/Player.h"
#include "camera/CameraManager.h"
#include "camera/controls/Controls.h"
#include "foundation/helpers/GameUtils.h"
#include "foundation/pool/PoolManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/guards/DontGoThroughThings.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/locomotion/AnimationController.h"
#include "player/sensors/CharacterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/VehicleSource.h"
#include "vehicles/details/VehicleSpecific.h"
#include "weapons/WeaponController.h"

namespace Game::Character {
namespace {

// Multiplies the whole velocity vector, direction included; JumpOutRoutine adds the result to what
// the ragdoll's hips already have.
constexpr float JumpOutSpeedFactor = 3;      ///< of the vehicle's velocity, given to a ragdoll that leaves it
constexpr float JumpOutLift = 0.2f;          ///< m/s upward besides
constexpr float LeastWalkDirection = 1e-5f;  ///< below which the walk has no heading

// May give null; each of the callers in these helpers' file tests for that before using it.
Ref<PlayerInteractionsManager> Interactions() {
    return PlayerInteractionsManager::Instance();
}

}  // namespace

// Gives no result but leaves its answer in enableNavMeshAgentOnEnterInVehicle. MoveToCarFunction
// reads it to choose between walking and waiting, and GetInOutVehicle to choose between the clip
// and seating him at once, so it has to be up to date before either runs.
void Player::NeedEnableNavMeshAgent(Vehicle::DrivableVehicle& vehicle) {
    const Ref<Vehicle::VehicleSource> source = vehicle.GetVehicleSource();
    const Ref<BoxCollider> outline = source ? source->SourceCollider() : nullptr;
    const Ref<Collider> own = Get<Collider>();
    // Without both colliders there are no sizes to test with. The flag is cleared and not just
    // left, or the answer for an earlier vehicle would still stand.
    if (!outline || !own) {
        enableNavMeshAgentOnEnterInVehicle = false;
        return;
    }
    const bool vehicleOnMesh = GameUtils::IsObjectOnNavMesh(vehicle.Position(), outline->WorldBounds().Size());
    const bool heOnMesh = GameUtils::IsObjectOnNavMesh(Position(), own->WorldBounds().Size());
    // The vehicle has to be on the mesh in either case; being inside its outline makes up for his
    // own place off the mesh and for nothing else. With him on the mesh and the vehicle off it,
    // the result is false.
    enableNavMeshAgentOnEnterInVehicle =
        vehicleOnMesh && (heOnMesh || GameUtils::PointInColliderBounds2D(*outline, Position()));
}

// The clock stands still while the vehicle drives off, so that he is never put into one that is going away.
Vec3 Player::MoveToCarFunction(Vec3 move) {
    // What is returned decides who steers. The unchanged move gives the player control again, Zero
    // holds him still while he waits or boards, and a heading from the agent walks him on.
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    const Ref<Vehicle::DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : nullptr;
    if (!vehicle || !CarToMove) {
        EndWalkToCar();
        return move;
    }
    // The step is added before the speed is tested, so a moving vehicle wipes this step too. At 8
    // km/h the timer goes back to 0: if he had walked for 9 s, they are lost, and a full 10 s must
    // pass once the vehicle has slowed to 7 km/h or less.
    MoveToCarTimer += Time::StepLength;
    if (vehicle->Speed() > BlocketMoveToCarSpeed) MoveToCarTimer = 0;
    // The timer keeps its value here, because GetInOutVehicle takes one at or past the timeout as
    // a reason to seat him at once, and zeroes it afterwards. If he can't interact yet, the walk
    // goes on and this is tested again in the next step.
    if (MoveToCarTimer >= MoveToCarTimeout && interactions->IsAbleToInteractWithVehicle()) {
        EndWalkToCar();
        interactions->InteractionWithVehicle(/*isInstantSit=*/true);
        return Zero;
    }
    // Measured from the vehicle's own position and not from the door point, unlike the test for
    // reaching the door below.
    if (Distance(Position(), vehicle->Position()) > RangeToStop) {
        EndWalkToCar();
        return move;
    }
    // The move that he hears is an average of the last frames, which dies away for a moment after the keys are let
    // go: only a stick or key pushed now is the player's wish to walk on his own.
    if (LengthSquared(move) > 0 && PushesToMove()) {
        EndWalkToCar();
        interactions->RemoveObstacles();
        return move;
    }
    // The agent is optional, so the flag alone is not enough to walk with it.
    const bool agentWalk = agent && enableNavMeshAgentOnEnterInVehicle;
    if (agentWalk) {
        agent->SetEnabled(true);
        // Set anew in each step, so that the path follows the door point when the vehicle rolls on
        // a little.
        agent->SetDestination(CarToMove->Position());
        Vec3 offset;
        // DistanceForDoor is compared with a squared length, so 0.5 means about 0.71 m. The tests
        // run from left to right: the door is probed for obstacles once he is near enough and able
        // to interact. The offset is an output that the walk has no use for.
        const bool reached = LengthSquared(Position() - CarToMove->Position()) <= DistanceForDoor &&
                             interactions->IsAbleToInteractWithVehicle() &&
                             !vehicle->IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, true);
        if (!reached) return SmoothVelocityVector(agent->NextCorner() - Position());
    } else if (!interactions->IsAbleToInteractWithVehicle()) {
        // With no agent he doesn't walk at all but stands and waits until he can interact. The
        // clock, the range and the player's push are still tested above in each step, so this wait
        // can end without him getting in.
        return Zero;
    }
    EndWalkToCar();
    // The clip needs both a vehicle that has one and an arrival on foot. With a clip and an agent
    // walk the argument is false; take away either and it is true, which seats him at once.
    interactions->InteractionWithVehicle(!vehicle->HasEnterAnimation() || !agentWalk);
    return Zero;
}

// Compares with exactly zero and has no threshold of its own, so the slightest value reported on
// either axis ends the walk.
bool Player::PushesToMove() {
    return Controls::GetAxis("Horizontal") != 0 || Controls::GetAxis("Vertical") != 0;
}

// Leaves MoveToCarTimer and enableNavMeshAgentOnEnterInVehicle alone, since GetInOutVehicle still
// reads both after the walk has ended.
void Player::EndWalkToCar() {
    MoveToCar = false;
    if (agent) agent->SetEnabled(false);
}

// The collider and the guard may be missing, but the AnimationController must be there. Whether
// the rigid body is kinematic is not settled here: GetInOutVehicle sets it on the way in, and
// JumpOutRoutine and RestoreBody clear it.
void Player::SetOnFootParts(bool on) {
    animController->SetEnabled(on);
    if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(on);
    if (const Ref<DontGoThroughThings> guard = Get<DontGoThroughThings>()) guard->SetEnabled(on);
    SetSensorsActive(on);
}

// The search has to include inactive objects. Sensors that an earlier call switched off would
// otherwise not be found, and could not be switched on again.
void Player::SetSensorsActive(bool on) {
    for (const Ref<CharacterSensor>& sensor : GetAllInChildren<CharacterSensor>(Inactive::Include)) {
        sensor->Object().SetActive(on);
    }
    for (const Ref<VehicleReach>& reach : GetAllInChildren<VehicleReach>(Inactive::Include)) {
        reach->Object().SetActive(on);
    }
}

// True for isInOut means in, false means out. Getting in ends in a clip or an instant seat,
// getting out in a clip or ForcedOutOfTheVehicle; both then share the tail that tells the
// listeners.
void Player::GetInOutVehicle(bool isInOut, bool force, Vehicle::DrivableVehicle& vehicle, bool crash) {
    SetOnFootParts(!isInOut);
    if (isInOut && !IsTransformer) MainRigidbody()->SetKinematic(true);
    if (isInOut) {
        SetEnabled(false);
        StopSwimEffect();
        weaponController->HideWeapon();
    } else {
        // Whatever way he leaves, the body is his own again: a seat adjustment cut short leaves it switched off.
        animController->MainAnimator->SetEnabled(true);
        // When an exit clip is going to play, the weapon is not shown here. A crash plays none, so
        // it shows the weapon even for a vehicle that has one.
        if (!vehicle.HasExitAnimation() || crash) ShowWeapon();
    }

    // One reason is enough: the walk took too long, the vehicle has no clip, or the mesh could not
    // bring him to the door. A timer at 10.02 s seats him at once even where a clip exists.
    const bool instantly = isInOut && (MoveToCarTimer >= MoveToCarTimeout || !vehicle.HasEnterAnimation() ||
                                       !enableNavMeshAgentOnEnterInVehicle);
    if (instantly) {
        EnterToVehicleInstantly(vehicle);
        // Left at the timeout, it would make the next entry instant as well.
        MoveToCarTimer = 0;
    } else {
        Vec3 offset;
        // On the way in the door is not probed, so the offset stays as it was created and his own
        // position decides the side.
        const bool blocked = !isInOut && vehicle.IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, false);
        // Getting in passes at once. Getting out needs a free door, no crash and an exit clip; if
        // one of them fails, he is put out at the offset that the probe has left.
        if (isInOut || (!blocked && !crash && vehicle.HasExitAnimation())) {
            vehicle.AnimateGetInOut = true;
            const bool toLeft = vehicle.PointOnTheLeft(Position() + offset);
            if (!isInOut && !IsTransformer) {
                // He stands at the door he leaves by, facing the car as he turns to shut it.
                Object().SetPosition(vehicle.GetExitPosition(toLeft));
                const Vec3 inward = vehicle.Object().Right() * (toLeft ? -1.f : 1.f);
                Object().SetRotation(LookRotation(Flat(inward)));
            }
            animController->GetInOutVehicle(vehicle.GetVehicleType(), isInOut, force, toLeft, /*jump=*/false,
                                            /*jumpInAir=*/false);
        } else if (!isInOut) {
            ForcedOutOfTheVehicle(offset, vehicle);
        }
    }

    // Both ways out pass here, so he comes out on foot with no flight selected and no toggle
    // pending. On the way in these are left alone.
    if (!isInOut) {
        vehicle.ResetDriver();
        needToSwitchDefMoveState = false;
        defMoveState = MoveState::Default;
    }
    CheckReloadOnWakeUp();
    // Raised last, so that listeners find his parts switched, and on the way out the driver
    // already reset.
    PlayerGetInOutVehicleEvent(isInOut);
}

void Player::EnterToVehicleInstantly(Vehicle::DrivableVehicle& vehicle) {
    vehicle.AnimateGetInOut = false;
    animController->MainAnimator->SetEnabled(false);
    const auto& doors = vehicle.VehiclePoints.EnterFromPositions;
    // With no entry points, or an empty first one, he stays where he is.
    if (!IsTransformer && !doors.empty() && doors[0]) Object().SetPosition(doors[0]->Position());
    if (vehicle.IsControlsPlayerAnimations()) return;
    animController->GetInOutVehicle(vehicle.GetVehicleType(), /*isGettingIn=*/true, /*force=*/false, /*isLeft=*/false,
                                    /*jump=*/false, /*jumpInAir=*/false);
    // Off again after the controller's call, whatever that did with it, so that no clip writes
    // over the bones posed below.
    animController->MainAnimator->SetEnabled(false);
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    if (!interactions || !interactions->CharacterHips() || !interactions->DriverHips()) return;
    interactions->MoveCharacterToSitPosition(*interactions->CharacterHips(), *interactions->DriverHips(), 1);
    interactions->TweakingSkeleton(*interactions->CharacterHips(), *interactions->DriverHips(), 1);
    animController->tweakStart = true;
}

// Detached first, so that he no longer moves with the vehicle. The offset is added to the
// vehicle's position in world axes and isn't turned with it: a vehicle at (10, 0, 5) and an offset
// of (-2, 0, 0) put him at (8, 0, 5).
void Player::ForcedOutOfTheVehicle(Vec3 offset, Vehicle::DrivableVehicle& vehicle) {
    Object().SetParent(nullptr);
    animController->MainAnimator->Rebind();
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    Object().SetPosition(vehicle.Position() + offset);
    // Start and end are called back to back, in the order a clip would bring them, so the
    // controller goes through both although nothing plays.
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                Ref<Vehicle::DrivableVehicle> vehicle) {
    if (IsTransformer) return;
    Run(JumpOutRoutine(canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish, vehicle));
    if (vehicle) vehicle->ResetDriver();
}

// Runs in three stages: it starts the clip, moves him to the jump point one step later, and after
// animationTimeLength gives him his body back, as a ragdoll if asked. Stopping it midway leaves
// him without the last stage; RestoreBody brings back most of that on revival.
Routine Player::JumpOutRoutine(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                               bool revertYRotateOnFinish, Ref<Vehicle::DrivableVehicle> vehicle) {
    animController->tweakStart = false;
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    animController->MainAnimator->SetEnabled(true);
    if (const Ref<PlayerInteractionsManager> interactions = Interactions()) {
        interactions->LastDrivableVehicle = vehicle;
    }
    // With no vehicle given, the clip for a car is used.
    const Vehicle::VehicleType kind = vehicle ? vehicle->GetVehicleType() : Vehicle::VehicleType::Car;
    animController->GetInOutVehicle(kind, /*isGettingIn=*/false, /*force=*/false, /*isLeft=*/true, /*jump=*/true,
                                    jumpInAir);
    co_await NextStep();

    const Ref<SceneObject> jumpPoint = vehicle ? vehicle->VehiclePoints.JumpOutPosition : nullptr;
    // He may have died during the step just waited for, so Dead is read now; a dead hero is not
    // moved.
    if (jumpPoint && !Dead) Object().SetWorldPose(jumpPoint->WorldPose());
    const Ref<CameraManager> camera = CameraManager::Instance();
    camera->SetCameraTarget(GetHips());
    co_await Seconds(animationTimeLength);

    // From here to the sensors, what getting in had switched off comes back. The
    // DontGoThroughThings guard follows at the very end.
    Object().SetParent(nullptr);
    Require<Collider>().SetEnabled(true);
    MainRigidbody()->SetKinematic(false);
    SetEnabled(true);
    SetSensorsActive(true);
    animController->ExitAnimEnd();

    if (isReplaceOnRagdoll) {
        ReplaceOnRagdoll(canWakeUp, /*isDrowning=*/false);
        const Ref<SceneObject> hips = GetRagdollHips();
        if (hips) camera->SetCameraTarget(hips);
        const Ref<RigidBody> vehicleBody = vehicle ? vehicle->MainRigidbody() : nullptr;
        // With the hips at rest and the vehicle at (0, 0, 10) m/s, they leave at (0, 0.2, 30).
        if (const Ref<RigidBody> hipsBody = hips ? hips->Get<RigidBody>() : nullptr; hipsBody && vehicleBody) {
            // Written, not pushed: a body that has only just come out of the pool would let a push go.
            hipsBody->SetVelocity(hipsBody->Velocity() + vehicleBody->Velocity() * JumpOutSpeedFactor +
                                  Up * JumpOutLift);
        }
        Vec3 offset;
        const Ref<SceneObject> ragdoll = CurrentRagdoll();
        if (ragdoll && vehicle->GetVehicleType() == Vehicle::VehicleType::Car &&
            vehicle->IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, /*horizontalCheckOnly=*/true)) {
            ragdoll->SetPosition(vehicle->Position() + vehicle->Object().Up() * vehicle->ExitUpMinDistance);
        }
    }
    // Turns him half round on the level: a forward of (0, 0, 1) becomes (0, 0, -1).
    if (revertYRotateOnFinish) Object().SetRotation(LookRotation(-Flat(Object().Forward())));
    if (const Ref<DontGoThroughThings> guard = Get<DontGoThroughThings>()) guard->SetEnabled(true);
    // Also needed without the half turn, as the jump point's pose may have left him tilted.
    ResetRotation();
}

// Getting out just returns the seat. The fields are cleared by the event registered below, so they
// are also cleared when the seat goes back to the pool by some other way.
void Player::ProceedDriverStatus(Vehicle::DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime) {
    if (!isGettingIn) {
        if (initiatedDriverStatusGO) PoolManager::Instance()->ReturnToPool(initiatedDriverStatusGO);
        return;
    }
    if (!DriverStatusPrefab) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<SceneObject> seat = pool->GetFromPool<SceneObject>(DriverStatusPrefab);
    const Ref<Enemy::DriverStatus> status = seat ? seat->Get<Enemy::DriverStatus>() : nullptr;
    if (!status) return;
    const Ref<Vehicle::DrivableVehicle> vehicleRef = vehicle;
    // Without the removal, a seat used again for another vehicle would still report its hits to
    // this one. Both references are tested because either may be gone by the time the seat is
    // returned.
    pool->AddBeforeReturnEvent(seat, {this, [this, status, vehicleRef](SceneObject&) {
                                          if (status && vehicleRef) {
                                              status->DamageEvent.Remove(
                                                  vehicleRef.Get(),
                                                  &Vehicle::DrivableVehicle::OnDriverStatusDamageEvent);
                                          }
                                          initiatedDriverStatusGO = nullptr;
                                          InitiatedDriverStatus = nullptr;
                                      }});
    initiatedDriverStatusGO = seat;
    // The parent comes first, because the poses set next are relative to it.
    seat->SetParent(vehicle.Object(), Keep::LocalPose);
    if (const Ref<Vehicle::VehicleSpecific> details = vehicle.VehicleSpecificPrefab) {
        seat->SetLocalPose({details->PlayerDriverStatusPosition, FromEuler(details->PlayerDriverStatusRotation)});
    } else {
        seat->SetLocalPose({Zero, NoRotation});
    }
    InitiatedDriverStatus = status;
    status->DamageEvent.Add(vehicleRef.Get(), &Vehicle::DrivableVehicle::OnDriverStatusDamageEvent);
    status->Init(Object(), vehicle.DriverIsVulnerable());
    vehicle.CurrentDriver = status;
    if (delayedActivateTime > 0) {
        seat->SetActive(false);
        CallAfter(delayedActivateTime, &Player::DelayedDriverStatusActivator);
    }
}

// Reads the field and not a seat remembered from before: if he has got out in the meantime it is
// null, and nothing is switched on.
void Player::DelayedDriverStatusActivator() {
    if (initiatedDriverStatusGO) initiatedDriverStatusGO->SetActive(true);
}

// Pitch and roll go, yaw stays: (20, 135, 5) becomes (0, 135, 0).
void Player::ResetRotation() {
    Object().SetRotation(FromEuler(0, ToEuler(Rotation()).y, 0));
}

// While his object is inactive the offset is dropped, not kept for later.
void Player::ApplyOffset(Vec3 offset) {
    if (Object().IsActive()) Run(ApplyOffsetRoutine(offset));
}

Routine Player::ApplyOffsetRoutine(Vec3 offset) {
    co_await EndOfFrame();
    // The position is read after the wait, so the offset is added to wherever this frame has left
    // him.
    Object().SetPosition(Position() + offset);
}

// Each call adds a sample, so the result depends on earlier calls and a turn comes in gradually. A
// smoothed (3, 0, 4) gives the heading (0.6, 0, 0.8); a length near zero gives Zero, since
// dividing by it would yield a meaningless direction.
Vec3 Player::SmoothVelocityVector(Vec3 v) {
    velocityFilter.AddSample(Vec3(v.x, 0, v.z));
    const Vec3 smooth = velocityFilter.GetValue();
    const Vec3 flat{smooth.x, 0, smooth.z};
    return Length(flat) > LeastWalkDirection ? Normalized(flat) : Zero;
}

}  // namespace Game::Character
