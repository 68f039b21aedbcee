/*
 * Moves, turns and animates a fighter's body from one frame's input. Init borrows the NPC's
 * animator, rigid body and collider, and DeInit gives them back with their usual settings. In
 * between, Move copies the body's velocity, lets its steps work on that copy in a fixed order, and
 * writes it back at the end. The animator's hooks then add the clips' travel on the ground and the
 * direction of the gaze.
 */
#include "npc/combat/SmartHumanoidAnimationController.h"

#include "foundation/pool/PoolManager.h"
#include "npc/root/BaseNPC.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Enemy {
namespace {

namespace Parameter {
// UpdateAnimator writes these except ForceGet, which is only read here, in CantMove.
constexpr AnimatorParameter Forward = "Forward";
constexpr AnimatorParameter Turn = "Turn";
constexpr AnimatorParameter OnGround = "OnGround";
constexpr AnimatorParameter Strafe = "Strafe";
constexpr AnimatorParameter StrafeDir = "StrafeDir";
constexpr AnimatorParameter DoMelee = "DoMelee";
constexpr AnimatorParameter Melee = "Melee";
constexpr AnimatorParameter DoSmash = "DoSmash";
constexpr AnimatorParameter RangedWeaponType = "RangedWeaponType";
constexpr AnimatorParameter RangedWeaponShoot = "RangedWeaponShoot";
constexpr AnimatorParameter RangedWeaponRecharge = "RangedWeaponRecharge";
constexpr AnimatorParameter ForceGet = "ForceGet";
constexpr AnimatorParameter MeleeWeaponType = "MeleeWeaponType";
constexpr AnimatorParameter IsMoving = "IsMoving";
}  // namespace Parameter

constexpr float RayStartHeight = 0.1f;  ///< m above the feet
constexpr int MostGroundHits = 5;
constexpr float RisingTooFast = 2.5f;     ///< m/s upward from which the ground is not looked for
constexpr float StepAheadReach = 0.4f;    ///< m: ground this near in front is a step up, not a drop
constexpr float ShortestFrame = 0.001f;   ///< s
constexpr float StandingForward = 0.01f;  ///< of the forward amount, below which it turns on the spot
// Brings the angle in degrees, times AutoTurnSpeed, down to the scale of turnAmount, which is in
// radians.
constexpr float AutoTurnScale = 0.001f;
constexpr float ParameterDamping = 0.1f;  ///< s
// Strafe or forward amounts smaller than this do not count as moving for the animator.
constexpr float MovingStrafe = 0.1f;
constexpr float RobotEyeHeight = 3;   ///< m from which a robot looks for someone tall in front
constexpr float RobotFrontReach = 5;  ///< m
constexpr float SmashDistance = 1;    ///< m in front

}  // namespace

void SmartHumanoidAnimationController::Describe(Fields<SmartHumanoidAnimationController>& fields) {
    using Self = SmartHumanoidAnimationController;
    fields.Add("DebugLog", &Self::DebugLog);
    // At 180 the automatic turn is in effect off, because the angle compared with it goes no
    // higher.
    fields.Add("AutoTurnThresholdAngle", &Self::AutoTurnThresholdAngle, Between(0, 180));
    fields.Add("AutoTurnSpeed", &Self::AutoTurnSpeed, AtLeast(0));
    fields.Add("StationaryTurnSpeed", &Self::StationaryTurnSpeed, AtLeast(0));
    fields.Add("MovingTurnSpeed", &Self::MovingTurnSpeed, AtLeast(0));
    fields.Add("MoveSpeedMultiplier", &Self::MoveSpeedMultiplier, AtLeast(0));
    fields.Add("GroundLayerMask", &Self::GroundLayerMask);
    fields.Add("GroundClamFault", &Self::GroundClamFault, AtLeast(0));
    fields.Add("GroundCheckHigh", &Self::GroundCheckHigh, Above(0));
    fields.Add("ZeroFrictionMaterial", &Self::ZeroFrictionMaterial);
    fields.Add("HighFrictionMaterial", &Self::HighFrictionMaterial);
    fields.Add("GravityMultiplier", &Self::GravityMultiplier, AtLeast(0));
    fields.Add("LookAtWeights", &Self::LookAtWeights);
    fields.Add("SmashPrefab", &Self::SmashPrefab);
    fields.Watch("onGround", &Self::onGround);
    fields.Watch("forwardAmount", &Self::forwardAmount);
    fields.Watch("strafeAmount", &Self::strafeAmount);
    fields.Watch("turnAmount", &Self::turnAmount);
    fields.Watch("lookPos", &Self::lookPos);
    fields.Watch("velocity", &Self::velocity);
}

// The collider of the root model is preferred, and the NPC's own is the fallback.
void SmartHumanoidAnimationController::Init(BaseNPC& controlledNPC) {
    controlledAnimator = controlledNPC.NPCAnimator;
    rbody = controlledNPC.NPCRigidbody;
    mainCollider = controlledNPC.RootModel ? controlledNPC.RootModel->Get<Collider>() : nullptr;
    if (!mainCollider) mainCollider = controlledNPC.Get<Collider>();
    rootTransform = controlledNPC.Object();
    // The clips' motion goes through OnRootMotion to the rigid body instead, so that physics still
    // has its say.
    if (controlledAnimator) controlledAnimator->AppliesRootMotion = false;
    // Starting on the ground keeps the first ground check from reporting a landing.
    onGround = true;
}

// Undoes what Init and the frames changed on the shared body, so the next controller finds gravity
// and root motion on and no special friction. Clearing the references also turns Move,
// OnRootMotion and OnIk into calls that do nothing.
void SmartHumanoidAnimationController::DeInit() {
    if (rbody) rbody->SetUsesGravity(true);
    if (controlledAnimator) controlledAnimator->AppliesRootMotion = true;
    if (mainCollider) mainCollider->SetMaterial({});
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
    lastGroundHit.reset();
}

bool SmartHumanoidAnimationController::CantMove() const {
    return controlledAnimator && controlledAnimator->GetBool(Parameter::ForceGet);
}

bool SmartHumanoidAnimationController::IsRobot() const {
    return rootTransform && rootTransform->Tag() == "Robot";
}

// A frame

void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator || !rootTransform) return;
    input = newInput;
    lookPos = input.LookPos;
    velocity = rbody ? rbody->Velocity() : Zero;

    // The order matters: the turn needs the converted input, friction and the choice of velocity
    // handling need the fresh ground state, and the animator needs the final amounts.
    ConvertMoveInput();
    TurnTowardsLookPoint();
    ApplyExtraTurnRotation();
    CheckGroundStatus();
    SetFriction();
    onGround ? HandleGroundedVelocities() : HandleAirborneVelocities();
    UpdateAnimator();
    if (rbody) rbody->SetVelocity(velocity);
}

// Brings the wanted move into the body's own axes. A move straight ahead gives a turn of 0, one to
// the right gives pi/2, and no move gives 0. While aiming, forward and strafe come from the raw
// input, but the turn still comes from CamMove.
void SmartHumanoidAnimationController::ConvertMoveInput() {
    const Vec3 local = rootTransform->ToLocalDirection(input.CamMove);
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    strafeAmount = local.x;
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

// Only for a body that is not walking. With the defaults, a look point 120 degrees to the side
// exceeds the threshold of 100 and adds 120 * 2 * 0.001 = 0.24 to the turn, which at 180 degrees a
// second per radian is about 43 degrees a second.
void SmartHumanoidAnimationController::TurnTowardsLookPoint() {
    if (std::abs(forwardAmount) >= StandingForward) return;
    const Vec3 toLook = rootTransform->ToLocalPoint(lookPos);
    const float angle = Degrees(std::atan2(toLook.x, toLook.z));
    if (std::abs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * AutoTurnScale;
}

void SmartHumanoidAnimationController::ApplyExtraTurnRotation() {
    // With the defaults, a forward amount of 0.5 gives 270. Walking backward is clamped to 0 and
    // turns at the stationary speed.
    const float turnSpeed = LerpUnclamped(StationaryTurnSpeed, MovingTurnSpeed, Clamp01(forwardAmount));
    rootTransform->SetRotation(AngleAxis(turnAmount * turnSpeed * Time::Delta(), Up) * rootTransform->Rotation());
}

// Sets onGround and lastGroundHit, which the later steps use. A body rising too fast leaves both
// as they were.
void SmartHumanoidAnimationController::CheckGroundStatus() {
    if (velocity.y >= RisingTooFast) return;
    const bool wasOnGround = onGround;
    // The ray starts above the feet so that a body sunk slightly into the ground still finds it.
    // With the default length of 0.5 it ends 0.4 m below the feet.
    Physics::RaycastAll(groundHits, rootTransform->Position() + Up * RayStartHeight, Down, GroundCheckHigh,
                        GroundLayerMask);
    if (groundHits.size() > MostGroundHits) groundHits.resize(MostGroundHits);
    onGround = false;
    for (const RayHit& hit : groundHits) {
        if (hit.Collider->IsTrigger()) continue;
        lastGroundHit = hit;
        onGround = true;
        break;
    }
    // The velocity still holds the speed of the fall here, because HandleGroundedVelocities
    // changes it only later in the frame.
    if (!wasOnGround && onGround && OnFallImpactCallback) OnFallImpactCallback(std::abs(velocity.y));
}

void SmartHumanoidAnimationController::SetFriction() {
    if (!mainCollider) return;
    // The smallest normal float stands in for zero, so even a tiny wanted move counts as moving.
    // High friction keeps a standing body from sliding, and zero friction keeps a moving one from
    // being braked.
    const bool standing = onGround && Length(input.CamMove) < std::numeric_limits<float>::min();
    mainCollider->SetMaterial(standing ? HighFrictionMaterial : ZeroFrictionMaterial);
}

// Keeps the body on the ground without gravity, which would otherwise pull it down slopes. It
// needs the hit stored by CheckGroundStatus.
void SmartHumanoidAnimationController::HandleGroundedVelocities() {
    if (rbody) rbody->SetUsesGravity(false);
    const float height = rootTransform->Position().y - lastGroundHit->Point.y;
    const Vec3 feet = rootTransform->Position();
    const bool stepAhead =
        Physics::Raycast(feet, rootTransform->Forward(), StepAheadReach, {GroundLayerMask, Triggers::Ignore})
            .has_value();
    if (height > GroundClamFault && !stepAhead) {
        // Closes the gap within one frame: 0.05 m at 0.02 s gives -2.5 m/s. The lower bound on the
        // frame time prevents a division by zero.
        velocity.y = -height / std::max(Time::Delta(), ShortestFrame);
        // Keeps only the heading, so a tilted body stands upright again.
        if (rbody) rbody->Object().SetRotation(AngleAxis(rbody->Object().Euler().y, Up));
    }
    // Stops sideways drift when no move is wanted but keeps the vertical speed set above.
    if (Length(input.CamMove) < std::numeric_limits<float>::min()) velocity = {0, velocity.y, 0};
}

void SmartHumanoidAnimationController::HandleAirborneVelocities() {
    if (!rbody) return;
    rbody->SetUsesGravity(true);
    const Vec3 airMove = input.CamMove * AirSpeed;
    // At 0.02 s a frame the share is 2 * 0.02 = 0.04, so from rest a full move toward 6 m/s gains
    // 0.24 m/s in the first frame. The vertical speed is left to gravity.
    const Vec3 steered = Lerp(velocity, Vec3(airMove.x, velocity.y, airMove.z), Clamp01(AirControl * Time::Delta()));
    velocity = {steered.x, velocity.y, steered.z};
    // The engine already applies gravity once, so only the difference is added: a multiplier of 2
    // adds one more gravity, and 1 adds nothing.
    rbody->AddForce(GravityMultiplier * Physics::Gravity() - Physics::Gravity(), Push::Acceleration);
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    Animator& animator = *controlledAnimator;
    const AttackState& attack = input.AttackState;
    animator.SetBool(Parameter::Strafe, attack.Aim);
    animator.SetFloat(Parameter::StrafeDir, strafeAmount);
    animator.SetFloat(Parameter::Forward, forwardAmount, ParameterDamping);
    animator.SetBool(Parameter::IsMoving,
                     std::abs(strafeAmount) >= MovingStrafe || std::abs(forwardAmount) > MovingStrafe);
    // While aiming, Turn keeps its last value, since the strafing parameters describe the move.
    if (!attack.Aim) animator.SetFloat(Parameter::Turn, turnAmount, ParameterDamping);
    animator.SetBool(Parameter::OnGround, onGround);
    animator.Speed = AnimSpeedMultiplier;
    // The melee flags are cleared every frame and raised again below, so they hold only while the
    // input asks for a blow.
    animator.SetBool(Parameter::DoMelee, false);
    if (IsRobot()) animator.SetBool(Parameter::DoSmash, false);

    // The ranged parameters are written only without a melee move, and during one they keep their
    // last values.
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        animator.SetInt(Parameter::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
        animator.SetBool(Parameter::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool(Parameter::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
        return;
    }
    animator.SetBool(Parameter::DoMelee, true);
    // A robot facing the player or another robot falls through to the ordinary melee move instead
    // of the smash.
    if (IsRobot() && SmashPrefab && !HasRobotInFront()) {
        animator.SetBool(Parameter::DoSmash, true);
        return;
    }
    animator.SetInt(Parameter::Melee, static_cast<int>(attack.MeleeAttackState));
    animator.SetInt(Parameter::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
}

// The animation's hooks

void SmartHumanoidAnimationController::OnRootMotion(const RootMotion& motion) {
    if (!rbody) return;
    rbody->Object().SetRotation(motion.Rotation);
    // In the air only the rotation is taken, so that the clip does not override the steering. The
    // time check guards the division.
    if (onGround && Time::Delta() > 0) {
        // A clip that travels 0.03 m in 0.02 s gives 1.5 m/s at a multiplier of 1.
        const Vec3 travel = motion.Displacement * MoveSpeedMultiplier / Time::Delta();
        rbody->SetVelocity({travel.x, rbody->Velocity().y, travel.z});
    }
}

void SmartHumanoidAnimationController::OnIk(IkGoals& goals) {
    if (!controlledAnimator) return;
    // A target replaces the look point of the last Move until the next Move sets it again.
    if (LookTarget) lookPos = LookTarget->Position();
    goals.Look = {.Position = lookPos,
                  .Weight = LookAtWeights.weight,
                  .BodyWeight = LookAtWeights.bodyWeight,
                  .HeadWeight = LookAtWeights.headWeight,
                  .ClampWeight = LookAtWeights.clampWeight};
}

// A robot's blow

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    const Ref<TargetManager> targets = TargetManager::IfAny();
    if (!targets) return false;
    // The ray runs level at 3 m, so someone shorter passes under it. The tag is read from the
    // object that holds the collider, not from its parents.
    const auto hit = Physics::Raycast(Position() + Up * RobotEyeHeight, Object().Forward(), RobotFrontReach,
                                      targets->ShootingLayerMask);
    return hit && (hit->Collider->Object().Tag() == "Player" || hit->Collider->Object().Tag() == "Robot");
}

void SmartHumanoidAnimationController::Smash(Ref<HitEntity> owner, std::span<const Ref<SceneObject>> ignored) {
    if (!SmashPrefab) return;
    // Damage and range are the blast's own values, passed back to it, so the prefab decides how
    // strong the blow is.
    const Ref<Effects::Explosion> blast = PoolManager::Instance()->GetFromPool<Effects::Explosion>(
        SmashPrefab, Position() + Object().Forward() * SmashDistance);
    blast->Init(owner, blast->MaxDamage, blast->ExplosionRange, ignored);
}

}  // namespace Game::Enemy
