// Vaulting onto what is low, and climbing what is high.

#include "player/locomotion/AnimationController.h"
#include "camera/CameraManager.h"
#include "camera/utils/CameraMath.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "player/locomotion/BodyParameters.h"
#include "player/locomotion/ClimbingSensors.h"
#include "player/locomotion/ObstacleHelper.h"
#include "player/locomotion/Tweener.h"
#include "player/rope/Rope.h"
#include "weapons/WeaponController.h"

namespace Game::Character {
namespace {

// CheckObstacle looks this far ahead along his facing, so a jump pressed farther from an obstacle
// starts no vault.
constexpr float VaultReach = 3;            ///< m
constexpr float MaxmaxHeightObstacle = 3;  ///< m
constexpr float VaultTurnTime = 0.3f;      ///< s
constexpr float VaultClearance = 0.1f;     ///< m above the top
constexpr float SameWall = 0.8f;           ///< two normals whose dot product is less make a corner

}  // namespace

bool AnimationController::CanClimb() const {
    const bool canStepOver =
        animState == AnimState::Move || animState == AnimState::MoveAim || animState == AnimState::GetInOutVehicle;
    return input.jump && AnimOnGround && !RopeIsActive() && canStepOver;
}

void AnimationController::CheckObstacle() {
    if (!CanClimb()) return;
    obstacle = ObstacleHelper::FindObstacle(Position(), Object().Forward(), VaultReach, MaxmaxHeightObstacle,
                                            ObstaclesLayerMask);
    const bool isLow = obstacle.Type == ObstacleType::ObstacleLow;
    if (!isLow && obstacle.Type != ObstacleType::ObstacleMedium) return;

    // CanJump asks for the Move state, so once this is set the press that began the vault cannot
    // also start a jump.
    animState = AnimState::Obstacle;
    // The trigger below starts the clip, but he is not carried yet: ApplyClimbingMotion pulls him
    // to the top after ClimbStart has set this flag.
    startClimbEvent = false;
    climbVelocity = isLow ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    MainAnimator->SetTrigger(isLow ? BodyParameters::ClimbLow : BodyParameters::ClimbMedium);
    // The wall's normal points out at him, so he turns to its opposite. Flat keeps him from
    // leaning when the wall is not plumb.
    Tweener::Instance()->RotateTo(Object(), LookRotation(Flat(-obstacle.WallNormal)), VaultTurnTime);
}

void AnimationController::ClimbStart() {
    // Without this test, a call that comes after the vault has ended would switch off gravity and
    // the capsule, and ClimbEnd, which has the same test, would not switch them on again.
    if (!IsObstacleClimbing()) return;
    startClimbEvent = true;
    // SmoothDamp carries this speed from step to step. Seeding it with the body's own speed lets
    // the pull go on from his run instead of from rest.
    obstacleVelocity = rbody->Velocity();
    rbody->SetUsesGravity(false);
    if (capsule) capsule->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    if (!IsObstacleClimbing()) return;
    startClimbEvent = false;
    animState = defAnimState;
    rbody->SetUsesGravity(true);
    if (capsule) capsule->SetEnabled(true);
}

void AnimationController::ApplyClimbingMotion() {
    if (isGetinOutState) return;
    if (startClimbEvent) {
        // The position is set directly below, so a speed left over from the run would move him a
        // second time.
        velocity = Zero;
        Object().SetPosition(
            SmoothDamp(Position(), obstacle.WallPoint + Up * VaultClearance, obstacleVelocity, Step * climbVelocity));
    } else if (IsWallClimbing()) {
        // A ceiling stops the way up but not the way down. The forward part presses him to the
        // wall he faces, and falls away in a corner, where he would be pressed into two walls.
        const float rise = rootVelocity.y > 0 && HaveCeilingAboveHead() ? 0 : rootVelocity.y;
        velocity = Object().ToWorldDirection({rootVelocity.x, rise, reverseTurn ? 0 : ClimbingForwardSpeed});
    }
}

void AnimationController::CheckWallClimb() {
    // Water bears him up, so one who climbs down into it would never reach the ground that lets him off.
    const bool swimsOff = IsSwimming() && input.inputMove.y < 0;
    const bool canHold = EnableClimbWalls && !IsSuperFlying && !AnimOnGround && !swimsOff;
    // If he cannot hold, the sensors are not asked and hasWall turns false, which ends a climb
    // below. Touching the ground lets go in this way.
    SetHasWall(canHold && climbingSensors && climbingSensors->CheckWall());
    // A held jump keeps him from gripping the wall he is leaving. While the rope flight is
    // starting, RopeFlyStart decides about the wall, and gripping here would cancel the shot.
    if (hasWall && !input.jump && ropeState != RopeShootState::FlyStarting) {
        HoldOnToWall();
    } else if (hasWall && rbody->Velocity().y > 0 && weaponController) {
        weaponController->ActivateFists();
    }

    if (!IsWallClimbing()) return;
    if (!hasWall) {
        animState = AnimState::Move;
    } else if (input.jump && wallNormal != Zero) {
        JumpOffTheWall();
    }
}

void AnimationController::HoldOnToWall() {
    RopeFlyCancel();
    // Also a miss that is still on its way out, or a rope that has just yanked something: both hands are on the wall.
    if (rope && rope->RopeEnabled()) rope->Disable();
    animState = AnimState::WallClimb;
    rbody->SetUsesGravity(false);
    // This runs again at each check while he holds on, so both amounts follow the stick.
    forwardAmount = input.inputMove.y > 0 && HaveCeilingAboveHead() ? 0 : input.inputMove.y;
    strafeAmount = input.inputMove.x;
}

// Needs climbingSensors. CheckWallClimb has them whenever hasWall is true, and HandleRopeStage
// tests them first.
void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddImpulse(wallNormal * JumpOffTheWallForce);
}

void AnimationController::SetHasWall(bool found) {
    if (std::exchange(hasWall, found) == found) return;
    // The normal of the last wall must not steer a jump off the next one.
    wallNormal = Zero;
    reverseTurn = false;
    ShowWallToCamera();
}

void AnimationController::ShowWallToCamera() const {
    if (const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode())
        mode->SetCameraConfigMode(hasWall ? "WallClimb" : "Default");
}

bool AnimationController::IsClimbAngle(Vec3 normal) const {
    // The sign does not matter, so a wall that leans over him counts like one that leans away. A
    // floor or a ceiling has a y near 1 or -1 and fails.
    return std::abs(normal.y) < climbDotParameter;
}

void AnimationController::OnContactStay(const Contact& contact) {
    if (!IsWallClimbing()) return;
    wallNormal = Zero;
    reverseTurn = false;
    for (const ContactPoint& point : contact.Points) {
        // Two walls with the normals (1, 0, 0) and (0, 0, 1) have a dot product of 0, less than
        // 0.8, so this is a corner. Their sum, normalized, is about (0.71, 0, 0.71), and he faces
        // between them.
        if (wallNormal != Zero && Dot(wallNormal, point.Normal) < SameWall) reverseTurn = true;
        if (IsClimbAngle(point.Normal)) wallNormal += point.Normal;
    }
    wallNormal = Normalized(wallNormal);
    if (wallNormal != Zero && hasWall) Object().SetRotation(LookRotation(-wallNormal));
}

}  // namespace Game::Character
