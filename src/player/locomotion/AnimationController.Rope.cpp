// The rope: the shot, and the flight to a wall. What it does to loose things is in the file beside this one.

#include "player/locomotion/AnimationController.h"
#include "camera/CameraManager.h"
#include "city/audio/PointSoundManager.h"
#include "items/progress/StatsManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/body/Player.h"
#include "player/locomotion/BodyParameters.h"
#include "player/rope/Rope.h"
#include "weapons/WeaponController.h"
#include "weapons/aiming/TargetManager.h"

namespace Game::Character {
namespace {

constexpr float SteepestShot = 0.1f;  ///< the cosine of the elevation above which the ray grows no longer
constexpr float NearestTarget = 1;    ///< m from the camera
constexpr float TakeOffSpeed = 10;    ///< m/s upward
constexpr float LevelBand = 0.5f;     ///< m from the target's height within which he flies level
constexpr float WallGap = 0.5f;       ///< m from the wall at which a flight puts him
constexpr float ButtonDelay = 0.5f;   ///< s

Ray AimRay() {
    const Camera& camera = *CameraManager::Instance()->ViewCamera;
    // Without a target manager the shot goes through the middle of the view.
    const Ref<TargetManager> targets = TargetManager::IfAny();
    return targets ? camera.ScreenRay(targets->RopeAimPosition()) : camera.ViewportRay(Vec2(0.5f));
}

bool IsOn(const Collider& collider, LayerMask layers) {
    return layers.Contains(collider.Object().Layer());
}

}  // namespace

bool AnimationController::CanUseRope() const {
    const bool hasRope = useRope || (IsSuperFlying && UseRopeWhileFlying);
    const bool streaks = animState == AnimState::Fly && input.sprint;
    return hasRope && !streaks && !player->MoveToCar && !input.die && !IsObstacleClimbing();
}

void AnimationController::HandleRopeStage() {
    // Stands before the tests for the rope, so the camera is given back even when he has no rope
    // or may not use it.
    if (!RopePulls() && (AnimOnGround || IsWallClimbing() || IsSwimming() || IsSuperFlying)) LeaveRopeCamera();
    if (!rope) return;
    // Losing the right to the rope in mid-flight, by death for instance, also ends the flight.
    if (!CanUseRope()) return RopeFlyCancel();
    HideShowButtons();

    switch (ropeState) {
        case RopeShootState::FlyStarting: return RopeFlyStart();
        case RopeShootState::DragStarting: return Drag();
        case RopeShootState::Flying: return RopeFlying();
        case RopeShootState::Default:
            if (!WantsRopeShot()) return;
            // He must let go before he shoots. The jump also switches off the sensors, which would
            // otherwise have him grip the same wall again.
            if (IsWallClimbing() && climbingSensors) JumpOffTheWall();
            return ShootRope();
    }
}

bool AnimationController::WantsRopeShot() const {
    return input.shootRope && Time::Now() > cooldownStartTime + cooldownTime && RopeAnimationsFinished();
}

bool AnimationController::RopeAnimationsFinished() const {
    return !MainAnimator->IsIn("RopeDrag") && !MainAnimator->IsIn("Fail");
}

void AnimationController::ShootRope() {
    // The cooldown runs from the shot, so a miss has to be waited out too.
    cooldownStartTime = Time::Now();
    const Ray ray = AimRay();
    const Vec3 heading = Flat(ray.Direction);
    // Keeps the level distance the same at any elevation. With 30 m and a level part of 0.6 the
    // ray is 30 / 0.6 = 50 m long. Straight up, the floor of 0.1 ends it at 300 m instead of
    // dividing by zero.
    const float reach = maxRopeXZDistance / std::max(Length(heading), SteepestShot);
    if (heading != Zero) Object().SetRotation(LookRotation(heading));
    if (const auto sounds = PointSoundManager::IfAny()) sounds->PlaySoundAtPoint(Position(), TypeOfSound::RopeShoot);

    if (FindRopeTarget(ray, reach)) {
        // A wall is tried before a thing to drag, so a collider in both masks is climbed if it can
        // be. What passes neither test, such as a roof that is just a wall layer, ends as a miss.
        if (EnableClimbWalls && !IsSuperFlying && IsOn(*target.Collider, WallsLayerMask) && IsClimbAngle(target.Normal))
            return BeginRopeFlyStage();
        if (IsOn(*target.Collider, DragLayerMask) && !IsWallClimbing() && !gliding) return BeginDragStage();
    }
    rope->ShootFail(ray.Direction, reach, ropeExpandTime, ropeStraighteningTime);
    if (AnimOnGround || IsSuperFlying) MainAnimator->SetTrigger(BodyParameters::RopeFail);
    ropeState = RopeShootState::Default;
}

bool AnimationController::FindRopeTarget(const Ray& ray, float reach) {
    // What blocks the shot has to be in the mask as well, or the ray would go through it unseen.
    const LayerMask layers = WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask;
    Physics::RaycastAll(ropeHits, ray.Origin, ray.Direction, reach, {layers, Triggers::Ignore});
    // The first hit that counts decides, so this relies on ropeHits running from near to far. On a
    // miss, target keeps its old value.
    for (const RayHit& hit : ropeHits) {
        if (IsOn(*hit.Collider, DoNotShootThroughThisLayerMask)) return false;
        // The ray starts at the camera, so the hero himself and things close to the lens may lie
        // in its way.
        if (hit.Collider->Object().Tag() == "Player" || hit.Distance <= NearestTarget) continue;
        target = hit;
        return true;
    }
    return false;
}

void AnimationController::BeginRopeStage(RopeShootState stage) {
    player->stats->stamina->SetAmount(-StaminaCost);
    ropeStageStartTime = Time::Now();
    ropeState = stage;
}

void AnimationController::BeginRopeFlyStage() {
    // The rope gets the true hook point, so this has to come before target.Point is lowered to
    // where his body should go.
    rope->ShootTarget(target.Point, ropeExpandTime, ropeStraighteningTime);
    // His feet aim below the hook, but not into the pavement or a roof at the foot of the wall.
    const Vec3 hands = target.Point + target.Normal * WallGap;
    const auto floor = Physics::Linecast(hands, hands - targetOffset, {WallsLayerMask, Triggers::Ignore});
    // With an offset of 1.5 m down and a floor 1 m below the hands, the target sinks by 1 m. With
    // no floor in the way it sinks by the full 1.5 m.
    target.Point -= floor ? hands - floor->Point : targetOffset;

    BeginRopeStage(RopeShootState::FlyStarting);
    MainAnimator->SetTrigger(BodyParameters::ShootRopeFly);
    rbody->SetUsesGravity(false);
    // Out of a glide the camera stays as it is, rather than swinging in and out again.
    flyCameraEnabled = flyCameraEnabled || gliding;
    // Comes after flyCameraEnabled is set, because SetGliding resets the camera unless that flag
    // is on.
    SetGliding(false);
    if (!AnimOnGround && !IsSwimming()) return;
    velocity.y = TakeOffSpeed;
    // RopeFlying cancels a flight that finds him on the ground, so he has to be off it first.
    AnimOnGround = false;
    JumpEvent();
}

void AnimationController::RopeFlyStart() {
    if (Time::Now() <= ropeStageStartTime + flyStartDelay) return;
    // He came to a wall while the rope was still going out, so he grips that one. The trigger is
    // cleared, or its clip could still play on the wall.
    if (hasWall) {
        MainAnimator->ClearTrigger(BodyParameters::ShootRopeFly);
        animState = AnimState::WallClimb;
        return RopeFlyCancel();
    }
    // Whatever speed he had is dropped, so the impulse alone sets how the flight begins.
    velocity = Zero;
    CameraManager::Instance()->SetMode(Modes::Type::Fly, /*fastTranslation=*/true);
    flyCameraEnabled = true;
    rbody->AddImpulse(TargetDirection() * ropeStartForce);
    ropeState = RopeShootState::Flying;
}

void AnimationController::RopeFlying() {
    Object().LookAt(target.Point);
    rbody->AddForce(TargetDirection() * ropeForce);
    if (weaponController) weaponController->ActivateFists();
    const Vec3 bodyVelocity = rbody->Velocity();
    // At about the target's height his rise or fall is cut off, which keeps him from swinging past
    // it.
    if (std::abs(target.Point.y - Position().y) < LevelBand && bodyVelocity.y != 0) velocity = Flat(bodyVelocity);

    if (AnimOnGround || hasWall || IsSwimming() || input.jump) {
        RopeFlyCancel();
    } else if (TargetDistance() < Length(velocity) * Step * ropeFinishSteps) {
        RopeFlyFinish();
    } else if (WantsRopeShot()) {
        ShootRope();
    }
}

void AnimationController::OnRopeContact(const Contact& contact) {
    if (ropeState != RopeShootState::Flying || !IsOn(*contact.Other, WallsLayerMask)) return;
    // A floor or a roof gives nothing to hold, so the flight just ends. A wall met on the way
    // becomes the new target, and he lands on it as if he had aimed there.
    if (!IsClimbAngle(contact.Normal)) return RopeFlyCancel();
    target.Point = contact.Point;
    target.Normal = contact.Normal;
    RopeFlyFinish();
}

void AnimationController::RopeFlyFinish() {
    // Cancelling sets him upright, so it comes before the pose that turns him to the wall.
    RopeFlyCancel();
    velocity = Zero;
    rbody->SetVelocity(Zero);
    animState = AnimState::WallClimb;
    Object().SetWorldPose({target.Point + target.Normal * WallGap, LookRotation(-target.Normal)});
}

void AnimationController::RopeFlyCancel() {
    // Makes this harmless to call at any time, as HoldOnToWall and HandleRopeStage do without
    // asking whether the rope is out.
    if (!RopeIsActive()) return;
    ropeState = RopeShootState::Default;
    SetUpright();
    rope->Disable();
}

void AnimationController::LeaveRopeCamera() {
    if (!std::exchange(flyCameraEnabled, false)) return;
    // Death may have taken the camera meanwhile.
    const Ref<CameraManager> camera = CameraManager::Instance();
    // The flag is already cleared here, so a camera that something else has taken is left alone
    // for good.
    if (camera->GetCurrentCameraMode()->ModeType() != Modes::Type::Fly) return;
    camera->ResetCameraMode();
    if (hasWall) ShowWallToCamera();
}

void AnimationController::HideShowButtons() {
    if (SprintButton) SprintButton->SetActive(!RopeIsActive() && !IsWallClimbing());
    if (player->stats->stamina->Current < StaminaCost || animState == AnimState::MoveAim) {
        SetRopeButtonsActive(false);
        // The wait starts afresh once he has the stamina again and no longer aims.
        activateTimer = 0;
        return;
    }
    for (const Ref<SceneObject>& button : ShootRopeButtons) {
        if (!button || button->IsActiveSelf()) continue;
        activateTimer += Step;
        if (activateTimer < ButtonDelay) continue;
        button->SetActive(true);
        // Starting over after each button brings several back one after another.
        activateTimer = 0;
    }
}

void AnimationController::SetRopeButtonsActive(bool active) {
    for (const Ref<SceneObject>& button : ShootRopeButtons) {
        if (button) button->SetActive(active);
    }
}

}  // namespace Game::Character
