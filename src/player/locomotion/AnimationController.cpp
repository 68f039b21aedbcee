/*
 * Carries the hero's body through one physics step at a time. Move takes the wish, settles the
 * animation state, derives forward, strafe and turn amounts, rotates the body and resizes its
 * capsule, then chooses between the rules for flight, air and ground. These steps pass results on
 * through members, so their order in Move matters. The chief one is velocity, a working copy read
 * from the rigid body early in the step and written back at its end. The animator and the rigid
 * body must have been found first, since Move does nothing without them.
 */
#include "player/locomotion/AnimationController.h"

#include "items/progress/StatsManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "player/locomotion/ClimbingSensors.h"
#include "player/sensors/SurfaceSensor.h"
#include "weapons/WeaponController.h"

namespace Game::Character {
namespace {

constexpr float MinVelocityForSliding = 15;  ///< m/s
constexpr float SlidingDecay = 0.99f;        ///< of the velocity, in each step
constexpr float StandingStill = 0.01f;       ///< a forward amount below this is none
constexpr float AutoTurnScale = 0.001f;      ///< radians of turn amount for each degree
constexpr float SmoothAimRate = 10;          ///< per second
constexpr float CapsuleGrowth = 4;           ///< m/s
constexpr float HeightTolerance = 0.01f;     ///< m

}  // namespace

void AnimationController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
}

void AnimationController::ComponentInitialize() {
    player = GetInParents<Player>();
    weaponController = Get<WeaponController>();
    climbingSensors = GetInChildren<ClimbingSensors>();
    if (!SurfaceSensor) SurfaceSensor = GetInChildren<Character::SurfaceSensor>();
    if (!MainAnimator) MainAnimator = GetInChildren<Animator>();

    // The drag and the capsule are measured only once: later he may be in flight, or crouching.
    if (rbody) return;
    rbody = Get<RigidBody>();
    defaultDrag = rbody->Drag();
    capsule = Get<CapsuleCollider>();
    if (!capsule) return Log::Error(" collider cannot be cast to CapsuleCollider");
    originalHeight = capsule->Height();
    // Half the height puts the bottom of the capsule at the body's origin, where his feet are.
    // ScaleCapsule keeps to the same rule.
    capsule->SetCenter(Up * (originalHeight / 2));
}

void AnimationController::SetUpAnimator() {
    MainAnimator = Get<Animator>();
    // A model that brings an animator of its own would fight the body's for the bones.
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<Animator> other = child->GetInChildren<Animator>();
        // Only an animator with a hips bone competes for the body, so those of other attachments
        // are left alone.
        if (!MainAnimator || !other || !other->Bone(HumanBone::Hips)) continue;
        other->Destroy();
        MainAnimator->Rebind();
        break;
    }
    UpdatePlayerStats();
}

void AnimationController::UpdatePlayerStats() {
    if (!player) return;
    meleeWeaponAttackSpeedMultipler = player->stats->GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float flightFactor = player->stats->GetPlayerStat(StatsList::SuperFlySpeedMult);
    // Speeds are computed from the defaults and never from their current values, so repeated calls
    // do not compound the upgrade. A factor of 1.5 on the default of 10 gives 15 forward and 7.5
    // sideways or backwards.
    SuperFlySpeed = SuperFlyDefaultSpeed * flightFactor;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlySpeed / 2;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * flightFactor;
}

void AnimationController::SetSpeedMults(Vec2 multipliers) {
    moveSpeedMultiplier = multipliers.x;
    animSpeedMultiplier = multipliers.y;
}

void AnimationController::OnPhysicsStep() {
    ++stepsSinceFallSample;
    if (!sliding || !rbody) return;
    rbody->SetVelocity(rbody->Velocity() * SlidingDecay);
    // With nothing else acting on him, a slide that starts at 20 m/s falls below 15 after 29 steps
    // and ends there. One started at a lower speed ends in its first step.
    sliding = Length(rbody->Velocity()) > MinVelocityForSliding;
}

// A knock-down switches the body off, and with it the clip that would have ended a vault.
void AnimationController::OnDisabled() {
    ClimbEnd();
    collisionNormal = Zero;
}

void AnimationController::Move(const Input& controllerInput) {
    if (!MainAnimator || !rbody) return;
    input = controllerInput;
    if (player) ManageSuperFlying();
    UpdateAnimState();
    if (!IsSuperFlying) CheckObstacle();

    lookPos = input.lookPos;
    // From here to the end of the step, changes of speed belong in this member: a velocity set
    // directly on the body in between is overwritten by the last line.
    velocity = rbody->Velocity();
    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();
    ApplyRootMotion();
    if (IsSuperFlying) {
        if (!isGetinOutState) SuperFlyMovement();
    } else if (!AnimOnGround && !IsSwimming()) {
        // A swimmer never comes here, even without ground under him: he falls through to the
        // grounded branch, where the clips set his pace.
        HandleAirborneVelocities();
    } else if (ShouldStickToTheGround()) {
        HandleGroundedVelocities();
    }
    if (player) {
        CheckWallClimb();
        HandleRopeStage();
    }
    ApplyClimbingMotion();

    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

void AnimationController::Reset() {
    if (MainAnimator) MainAnimator->Rebind();
    input.AttackState.Aim = input.crouch = input.jump = input.die = input.shootRope = false;
    ClimbEnd();
    SetHasWall(false);
    RopeFlyCancel();
    LeaveRopeCamera();
    SetGliding(false);
    if (IsSuperFlying) StopSuperFlying();
    AnimOnGround = true;
    // Assigned after the calls above, so that no state they leave behind survives into the step
    // that Move runs below.
    animState = defAnimState = AnimState::Move;
    forwardAmount = strafeAmount = turnAmount = rootTurnRate = 0;
    velocity = rootVelocity = prevFallVelocity = Zero;
    if (SurfaceSensor) SurfaceSensor->SetAboveGround(true);
    Move(input);
}

bool AnimationController::CanShootInCurrentState() const {
    return !RopeIsActive() && !IsWallClimbing() && (IsSuperFlying || IsSwimming() || AnimOnGround);
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !UseSuperFly && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    return !RopeIsActive() && !flyCameraEnabled && !gliding && !(IsSuperFlying && RDCollInvulOnFly);
}

bool AnimationController::IsSwimming() const {
    return player && player->IsSwiming;
}

void AnimationController::SetUpright() {
    const Quat upright = FromEuler(0, Object().Euler().y, 0);
    if (Object().Up() != Up) Object().SetRotation(upright);
}

void AnimationController::UpdateAnimState() {
    using enum AnimState;
    defAnimState = IsSuperFlying ? Fly : Move;
    const bool flies = animState == Fly || animState == FlyAim;
    const bool crouched = animState == Crouch;
    // These five states are chosen anew in each step, with death before crouching and crouching
    // before aiming. The others, such as a vault or a wall climb, are held until the code that
    // runs them lets go. The exceptions are the two cases in the last branch.
    if (flies || crouched || animState == Move || animState == MoveAim) {
        animState = input.die                ? Death
                    : input.crouch && !flies ? Crouch
                    : input.AttackState.Aim  ? (flies ? FlyAim : MoveAim)
                                             : defAnimState;
        // Checked only on the way out of a crouch, and after the choice above, so a low ceiling
        // overrules aiming as well.
        if (crouched && (animState == Move || animState == MoveAim)) PreventStandingInLowHeadroom();
    } else if ((animState == Death && input.reset) || (animState == Jump && IsSuperFlying)) {
        animState = defAnimState;
    }
}

void AnimationController::PreventStandingInLowHeadroom() {
    if (!capsule) return;
    // Half the capsule's width keeps a wall at his side from counting as a ceiling. With a capsule
    // 1.8 m high and 0.3 m in radius, the sphere has a radius of 0.15, starts with its centre at
    // 0.3 and travels 1.35, so its top ends at 1.8.
    const float radius = capsule->Radius() / 2;
    // The sphere starts clear of the floor, and ends with its top where his head would be.
    if (Physics::SphereCast(Position() + Up * (2 * radius), radius, Up, originalHeight - 3 * radius,
                            {advancedSettings.GroundLayerMask, Triggers::Ignore})) {
        animState = AnimState::Crouch;
    }
}

void AnimationController::ConvertMoveInput() {
    const float share = input.sprint ? 1 : moveToSprintMultiplier;
    input.camMove *= share;
    input.inputMove *= share;
    // Here the body faces the view and steps sideways, so the stick is used as it is. Otherwise he
    // turns to where he wants to go, and the wish is measured against his present heading.
    if (input.AttackState.Aim || (IsSuperFlying && !input.sprint)) {
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
        turnAmount = 0;
        return;
    }
    const Vec3 wish = Object().ToLocalDirection(input.camMove);
    forwardAmount = wish.z;
    strafeAmount = wish.x;
    // A zero that carries a minus sign would read as half a turn.
    turnAmount = HasMoveWish() ? std::atan2(wish.x, wish.z) : 0;
}

float AnimationController::AngleToLookPoint() const {
    const Vec3 look = Object().ToLocalDirection(lookPos - Position());
    return Degrees(std::atan2(look.x, look.z));
}

void AnimationController::TurnTowardsCameraForward() {
    // Runs after ConvertMoveInput, which assigns turnAmount, because the correction is added to
    // it. A wish straight to the side also has no forward part, so the pull toward the view
    // applies then too.
    if (std::abs(forwardAmount) >= StandingStill) return;
    const float angle = AngleToLookPoint();
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += angle * advancedSettings.autoTurnSpeed * AutoTurnScale;
}

bool AnimationController::CanRotate() const {
    return animState == AnimState::Move || animState == AnimState::Crouch || animState == AnimState::Fly;
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!CanRotate() || RopeIsActive() || turnAmount == 0) return;
    const float speed = Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    // The rate is proportional to the angle still to be turned, so the turn eases out as he comes
    // into line with his wish.
    Object().Rotate({0, turnAmount * speed * Step, 0});
}

float AnimationController::AimTurnShare() const {
    // At a step of 0.02 s the smooth share is 0.2: a fifth of the remaining angle goes in each
    // step. Without smoothing the whole angle is turned at once.
    return input.smoothAimRotation ? Step * SmoothAimRate : 1;
}

void AnimationController::ScaleCapsule() {
    if (!capsule) return;
    using enum AnimState;
    // AnimOnGroundCheck comes later in the step, so AnimOnGround still holds the earlier result
    // here. A crouch in the air keeps the full height.
    const float factor = animState == Crouch && AnimOnGround       ? advancedSettings.crouchHeightFactor
                         : animState == WallClimb                  ? advancedSettings.WallClimbHeightFactor
                         : animState == Fly || animState == FlyAim ? advancedSettings.FlyHeightFactor
                                                                   : 1;
    const float height = factor * originalHeight;
    if (std::abs(capsule->Height() - height) > HeightTolerance)
        capsule->SetHeight(MoveTowards(capsule->Height(), height, CapsuleGrowth * Step));
    // The centre moves at half the rate of the height, which keeps the feet in place while the top
    // moves. Shrinking from 1.8 m to 0.9 m takes 0.225 s for both.
    capsule->SetCenter(MoveTowards(capsule->Center(), Up * (height / 2), CapsuleGrowth / 2 * Step));
}

}  // namespace Game::Character
