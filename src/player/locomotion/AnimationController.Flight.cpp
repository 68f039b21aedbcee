// Flight, which the player selects, and the glide that a long fall turns into.

#include "player/locomotion/AnimationController.h"
#include "camera/CameraManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "player/sensors/SurfaceSensor.h"

namespace Game::Character {
namespace {

constexpr float FlightDrag = 1;
// Compared with the larger of the two axes, not with the stick's length, so (0.08, 0.08) still
// counts as rest.
constexpr float StickDeadZone = 0.1f;
constexpr float SurfacingRate = 2;           ///< per second, of the depth that is left
constexpr float LyingCapsuleHeight = 0.55f;  ///< m from the body's origin to the capsule's axis
constexpr float GlideRayLift = 0.1f;         ///< m

bool IsBuilding(const Collider& collider) {
    return LayerMask::Of("SimpleStaticObject", "ComplexStaticObject").Contains(collider.Object().Layer());
}

}  // namespace

void AnimationController::ManageSuperFlying() {
    // On his way to a car the flight stays as it is, neither started nor stopped.
    if (player->MoveToCar) return;
    const bool selected = UseSuperFly && player->IsFlying();
    if (selected) SetGliding(false);
    // The choice is compared with the present state, so the start and the stop run once for each
    // change, however often this is called.
    if (selected != IsSuperFlying) selected ? StartSuperFlying() : StopSuperFlying();
}

void AnimationController::StartSuperFlying() {
    rbody->SetDrag(FlightDrag);
    HoldCollisionInvul(RDCollInvulOnFly);
    HoldExplosionInvul(RDExpInvulOnFly);
    HideFlyInputs();
    IsSuperFlying = true;
    StartSuperFlyEvent();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    HoldCollisionInvul(false);
    HoldExplosionInvul(false);
    HideFlyInputs();
    IsSuperFlying = flyNearWalls = false;
    StopSuperFlyEvent();
    // The capsule comes before the upright turn: its probe starts at the axis of the lying
    // capsule, which has to be worked out while the body still leans.
    SetCapsuleToVertical();
    SetUpright();
}

void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    // Switching off acts at once, even in mid-flight. Switching on waits for the next
    // StartSuperFlying, which reads the flag.
    if (!status) HoldCollisionInvul(false);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    if (!status) HoldExplosionInvul(false);
}

// Others hold these immunities too, so the flight gives back only what it has taken.
void AnimationController::HoldCollisionInvul(bool hold) {
    // The flag tells whether the flight holds the immunity now, so a second hold or a release
    // without a hold never reaches the player.
    if (std::exchange(holdsCollInvul, hold) != hold) player->SetRDCollInvul(hold);
}

void AnimationController::HoldExplosionInvul(bool hold) {
    if (std::exchange(holdsExpInvul, hold) != hold) player->SetRDExpInvul(hold);
}

/// For a moment, so that one long press does not switch twice.
void AnimationController::HideFlyInputs() {
    // A start and a stop in quick succession share the one delayed call that is already waiting.
    if (IsCallPending(&AnimationController::ShowFlyInputs)) return;
    SetFlyInputsActive(false);
    CallAfter(FlyInputsCD, &AnimationController::ShowFlyInputs);
}

void AnimationController::SetFlyInputsActive(bool active) {
    // The buttons may by now be another hero's.
    if (active && player && player != PlayerManager::Instance()->Player()) return;
    for (const Ref<SceneObject>& button : FlyInputs) {
        if (button) button->SetActive(active);
    }
}

void AnimationController::ResetCollisionNormal() {
    collisionNormal = Zero;
    // Makes the next step of SuperFlyMovement count as near a wall although the normal is gone, so
    // a sprint does not turn him in that step.
    resetNearWalls = true;
}

void AnimationController::OnContactEnter(const Contact& contact) {
    OnRopeContact(contact);
    // The direction of the push serves as the wall's normal, which FlightCourse uses to lead him
    // along the wall.
    if (IsSuperFlying && IsBuilding(*contact.Other)) collisionNormal = Normalized(contact.Impulse);
}

void AnimationController::OnContactExit(const Contact& contact) {
    if (contact.Other && IsBuilding(*contact.Other)) collisionNormal = Zero;
}

void AnimationController::SuperFlyMovement() {
    rbody->SetUsesGravity(false);
    flyNearWalls = std::exchange(resetNearWalls, false) || collisionNormal != Zero;
    const bool steers = std::max(std::abs(input.inputMove.x), std::abs(input.inputMove.y)) >= StickDeadZone;
    const bool isLow = AnimOnGround || SurfaceSensor->AboveWater() || SurfaceSensor->InWater();
    if (SurfaceSensor->InWater()) {
        // In steps of 0.02 s he makes up 4% of the depth that is left: from 1 m down he rises 4 cm
        // at first, then ever less, so he comes up softly.
        const float height = Lerp(Position().y, SurfaceSensor->CurrWaterSurfaceHeight(), SurfacingRate * Step);
        Object().SetPosition(WithY(Position(), height));
    }

    input.sprint ? SetCapsuleToHorizontal() : SetCapsuleToVertical();
    TurnInFlight(steers, isLow);
    // With the stick at rest, velocity is left as it was.
    if (!steers) return;

    const SceneObject& camera = CameraManager::Instance()->ViewCamera->Object();
    const Vec3 course = FlightCourse(camera.Forward(), isLow);
    if (input.sprint) {
        // Low down he follows the levelled course, since his nose may still point at the ground.
        // Higher up he goes where his body points.
        velocity = (isLow ? course : Object().Forward()) * (SuperFlySprintSpeed * forwardAmount);
    } else {
        const float speed = input.inputMove.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        velocity = course * (speed * forwardAmount) + camera.Right() * (SuperFlyStrafeSpeed * strafeAmount);
    }
}

/// At a sprint he points where he looks, and steers as on foot. Otherwise he stays upright and faces that way.
void AnimationController::TurnInFlight(bool steers, bool isLow) {
    const Vec3 look = Object().ToLocalDirection(lookPos - Position());
    Vec3 turn;
    if (input.sprint) {
        // Looking up 45 degrees gives equal y and z, hence -45: a negative x lifts the nose.
        turn.x = -Degrees(std::atan2(look.y, look.z));
    } else if (steers || input.AttackState.Aim) {
        turn.y = AngleToLookPoint();
    }
    const Vec3 wanted = ToEuler(Rotation() * FromEuler(turn * AimTurnShare()));

    if (!input.sprint) {
        // Pitch and roll are dropped, so he rights himself after a sprint as he turns. With a
        // multiplier of 5 and steps of 0.02 s he covers a tenth of the turn each step.
        Object().SetRotation(Slerp(Rotation(), FromEuler(0, wanted.y, 0), FlyRotationLerpMult * Step));
    } else if (!flyNearWalls) {
        // A positive pitch is a dive, so near the ground or water just the dive is limited. With a
        // limit of 10, a pitch of 35 becomes 10 and one of -40 stays.
        Object().SetEuler({isLow ? std::min(wanted.x, MaxAngleNearTheGround) : wanted.x, wanted.y, 0});
    }
}

/// The way the camera looks, but along the ground or a wall rather than into it.
Vec3 AnimationController::FlightCourse(Vec3 view, bool isLow) const {
    // Backward, sideways or at rest the view is kept unbent.
    if (input.inputMove.y <= 0) return view;
    if (isLow && view.y < 0) view.y = 0;
    // A view of (0.8, 0, 0.6) against a wall with the normal (-1, 0, 0) has a dot product of -0.8,
    // so it is laid along the wall and becomes (0, 0, 1). Away from walls the normal is Zero, the
    // product 0, and the view passes unchanged.
    return Dot(view, collisionNormal) < 0 ? Normalized(ProjectOnPlane(view, collisionNormal)) : view;
}

void AnimationController::SetCapsuleToHorizontal() {
    if (!capsule) return;
    capsule->SetAxis(CapsuleAxis::Z);
    capsule->SetCenter(Up * LyingCapsuleHeight);
}

void AnimationController::SetCapsuleToVertical() {
    // Called at each step without a sprint, so it has to end here when the capsule already stands.
    // The correction below is meant for the moment of rising.
    if (!capsule || capsule->Axis() == CapsuleAxis::Y) return;
    capsule->SetAxis(CapsuleAxis::Y);
    capsule->SetCenter(Up * (capsule->Height() / 2));

    // The lying capsule does not hold the body's origin, which may have got into a wall or the ground.
    const Vec3 axis = Object().ToWorldPoint(Up * LyingCapsuleHeight);
    // A hit means that a surface lies between the axis and his origin. He is put on it and moved
    // out by the radius along the level part of its normal: clear of a wall, but not sideways on
    // flat ground.
    if (const auto hit = Physics::Linecast(axis, Position(), {advancedSettings.GroundLayerMask, Triggers::Ignore}))
        Object().SetPosition(hit->Point + Flat(hit->Normal) * capsule->Radius());
}

void AnimationController::ResetDrag() {
    if (rbody) rbody->SetDrag(defaultDrag);
}

bool AnimationController::EnoughHeightForGlide() const {
    // The height is asked for at the start of a glide but not during it, so a roof passing below
    // does not end it. The ray starts a little above his feet, to miss nothing he almost touches.
    return gliding || !Physics::Raycast(Position() + Up * GlideRayLift, Down, MinHeightForGlide,
                                        {advancedSettings.GroundLayerMask, Triggers::Ignore});
}

void AnimationController::SetGliding(bool setGliding) {
    if (setGliding) {
        const Vec3 drift = Normalized(Flat(Object().Forward())) * superheroAirSpeed;
        // Set again at each call with true, not just at the first, so the stick steers throughout.
        // With speeds of 8 and 12, a full stick straight ahead gives 20 m/s. The fall speed is
        // kept.
        velocity = WithY(drift + input.camMove * superheroFastAirSpeed, velocity.y);
    }
    if (std::exchange(gliding, setGliding) == setGliding) return;

    const Ref<CameraManager> camera = CameraManager::Instance();
    if (gliding) {
        camera->SetMode(Modes::Type::Fly);
    } else if (!flyCameraEnabled) {
        camera->ResetCameraMode();
        // ShowWallToCamera otherwise runs when hasWall changes. The camera mode has just changed
        // instead, so it has to be told of the wall again.
        if (hasWall) ShowWallToCamera();
    }
}

}  // namespace Game::Character
