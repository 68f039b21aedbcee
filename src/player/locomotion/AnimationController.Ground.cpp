#include "player/locomotion/AnimationController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/sensors/SurfaceSensor.h"

namespace Game::Character {
namespace {

constexpr int StepsPerFallSample = 5;
constexpr float HighestStep = 0.4f;     ///< m that he walks up or down without leaving the ground
constexpr float TouchingGap = 0.02f;    ///< m
constexpr float AtRest = 0.001f;        ///< m off the ground that are not worth moving him for
constexpr float SlowestPull = 0.1f;     ///< m/s toward the ground, before the gain
constexpr float FarFromGround = 0.2f;   ///< m from which the pull is strong even at a stand
constexpr float AirForwardGain = 0.1f;  ///< m/s in each step
constexpr float CeilingRayDrop = 0.2f;  ///< m under the top of the capsule
constexpr float CeilingRayLength = 0.7f;

}  // namespace

void AnimationController::AnimOnGroundCheck() {
    if (IsObstacleClimbing()) return;
    if (IsSwimming() && !RopeIsActive()) {
        rbody->SetUsesGravity(false);
        if (!IsWallClimbing()) animState = AnimState::Move;
    }

    const bool wasOnGround = AnimOnGround;
    const bool risesFast = velocity.y >= jumpPower / 2;
    if (!risesFast || IsSuperFlying) {
        AnimOnGround = TouchesGround(wasOnGround);
        if (AnimOnGround && animState == AnimState::Jump) animState = defAnimState;
        rbody->SetUsesGravity(!IsSuperFlying && !IsSwimming() && !(AnimOnGround && ShouldStickToTheGround()));
    }

    if (AnimOnGround || IsSwimming()) SetGliding(false);
    if (!AnimOnGround) lastAirTime = Time::Now();
    if (AnimOnGround && !wasOnGround && !IsSuperFlying && OnFallImpactCallback) {
        OnFallImpactCallback(prevFallVelocity);
        velocity = Up * velocity.y;
    }
    if (stepsSinceFallSample >= StepsPerFallSample) {
        prevFallVelocity = Object().ToLocalDirection(velocity);
        stepsSinceFallSample = 0;
    }
}

/// The sensor reaches well below the feet, which keeps him on stairs and slopes. A fall must not end that early.
bool AnimationController::TouchesGround(bool wasOnGround) const {
    if (!SurfaceSensor || !SurfaceSensor->AboveGround()) return false;
    if (wasOnGround || IsSuperFlying) return true;
    const float gap = Position().y - RestingHeight(Position()).value_or(SurfaceSensor->CurrGroundSurfaceHeight());
    return gap <= TouchingGap + std::max(-velocity.y, 0.f) * Step;
}

/// How high his feet are when the capsule stands at a place: on a slope or the edge of a step, that is above the
/// ground under his middle. None if there is nothing to stand on within a step's height.
std::optional<float> AnimationController::RestingHeight(Vec3 place) const {
    if (!capsule) return std::nullopt;
    const float radius = capsule->Radius();
    const std::optional<RayHit> hit =
        Physics::SphereCast(place + Up * (HighestStep + radius), radius, Down, 2 * HighestStep,
                            {advancedSettings.GroundLayerMask, Triggers::Ignore});
    if (!hit || hit->Point.y > SurfaceSensor->CurrGroundSurfaceHeight() + HighestStep) return std::nullopt;
    return place.y + HighestStep - hit->Distance;
}

bool AnimationController::ShouldStickToTheGround() const {
    using enum AnimState;
    return animState != Jump && animState != WallClimb && animState != Fly && animState != FlyAim && !IsSwimming() &&
           !RopePulls();
}

/// Draws him to the height at which he clears the ground both here and where this step ends. So the capsule never
/// runs into a kerb or a slope, which would take speed that the feet do not lose.
void AnimationController::StickToTheGround() {
    const Vec3 here = Position();
    float height = RestingHeight(here).value_or(SurfaceSensor->CurrGroundSurfaceHeight());
    if (velocity != Zero) height = std::max(height, RestingHeight(here + velocity * Step).value_or(height));

    const float gain = advancedSettings.groundStickyEffect, gap = std::abs(height - here.y);
    const float pull = std::max(Length(Flat(velocity)), gap > FarFromGround ? gain : SlowestPull);
    // Beyond the sensor's reach, the height is that of the place from which he has just been moved.
    if (gap > AtRest && gap < SurfaceSensor->CheckingRayLenght)
        Object().SetPosition(WithY(here, MoveTowards(here.y, height, pull * gain * Step)));
    SetUpright();
}

void AnimationController::SetFriction() {
    if (!capsule) return;
    const bool stands = AnimOnGround && !IsSuperFlying && !HasMoveWish();
    capsule->SetMaterial(stands ? advancedSettings.highFrictionMaterial : advancedSettings.zeroFrictionMaterial);
    if (!stands && rbody->FrozenRotation() != Axes::XYZ) rbody->SetFrozenRotation(Axes::XZ);
}

/// Frames only note what the clips do. The steps apply it, so that he moves alike at any frame rate.
void AnimationController::OnRootMotion(const RootMotion& motion) {
    if (Time::Delta() <= 0) return;
    rootVelocity = Object().ToLocalDirection(motion.Velocity);
    rootTurnRate = motion.Turn / Time::Delta();
}

void AnimationController::ApplyRootMotion() {
    if (isGetinOutState) return;
    if (animState == AnimState::MoveAim) Object().Rotate({0, AngleToLookPoint() * AimTurnShare(), 0});
    if (!sliding && !IsSuperFlying && !RopePulls()) {
        // The clips lag behind the wish, and would turn him past it.
        if (rootTurnRate * turnAmount > 0) Object().Rotate({0, rootTurnRate * Step, 0});
        if (AnimOnGround || IsSwimming())
            velocity = Flat(Object().ToWorldDirection(rootVelocity)) * moveSpeedMultiplier;
    }
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState != RangedAttackState::Recharge;
}

void AnimationController::HandleGroundedVelocities() {
    if (!sliding) velocity = HasMoveWish() ? Flat(velocity) : Zero;
    if (CharacterModel && CharacterModel->LocalRotation() != NoRotation) CharacterModel->SetLocalRotation(NoRotation);

    if (input.jump && CanJump()) {
        JumpEvent();
        AnimOnGround = false;
        animState = AnimState::Jump;
        velocity = WithY(input.camMove * airSpeed, jumpPower);
    } else if (SurfaceSensor && !IsObstacleClimbing()) {
        StickToTheGround();
    }
}

bool AnimationController::CanJump() const {
    return animState == AnimState::Move && MainAnimator->IsIn("Grounded") &&
           Time::Now() > lastAirTime + advancedSettings.jumpRepeatDelayTime && !HaveCeilingAboveHead();
}

bool AnimationController::HaveCeilingAboveHead() const {
    if (!capsule) return false;
    const Vec3 up = Object().Up();
    return Physics::Raycast(Position() + up * (capsule->Height() - CeilingRayDrop), up, CeilingRayLength,
                            {advancedSettings.GroundLayerMask, Triggers::Ignore})
        .has_value();
}

void AnimationController::HandleAirborneVelocities() {
    rbody->SetUsesGravity(!IsWallClimbing() && !RopeIsActive());
    // Air control would brake the rope to a crawl, and a glide would steer him off it.
    if (ropeState == RopeShootState::Flying) return;
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        const float control = flyCameraEnabled ? airControlAfterRope : airControl;
        velocity = Lerp(velocity, WithY(input.camMove * airSpeed, velocity.y), control * Step);
    }
    if (rbody->UsesGravity()) rbody->AddForce(Physics::Gravity() * (gravityMultiplier - 1), Push::Acceleration);
    if (!player) return;

    velocity += Object().Forward() * AirForwardGain;
    if (animState == AnimState::Jump && velocity.y < -jumpToFallSpeed) animState = AnimState::Move;
    SetGliding(!RopeIsActive() && velocity.y < -fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

}  // namespace Game::Character
