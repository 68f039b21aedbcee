/*
 * Turns the body's state and the current input into animator parameters, and carries the character
 * through the animated ways into and out of a vehicle. UpdateAnimator writes gait first, then air,
 * then attack. The DoSmash flag set there is read back by OnIk, which gives no look goal during a
 * smash. The vehicle half hangs on isGetinOutState: starting an exit raises it, and ExitAnimEnd
 * gives control back and lowers it.
 */
#include "player/locomotion/AnimationController.h"
#include "foundation/pool/PoolManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "player/body/Player.h"
#include "player/locomotion/BodyParameters.h"
#include "player/locomotion/ClimbingSensors.h"
#include "weapons/WeaponController.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Character {
namespace {

namespace Body = BodyParameters;

constexpr float DampTime = 0.1f;           ///< s
constexpr float LeastMovement = 0.1f;      ///< of the forward amount
constexpr float ExitTimeMultipler = 0.7f;  ///< the share of a vehicle's clip after which the player has control again

}  // namespace

void AnimationController::UpdateAnimator() {
    Animator& animator = *MainAnimator;
    if (!animator.IsInitialised()) return;
    // In the air, unless he flies or swims, the clips do not move the body.
    animator.AppliesRootMotion = AnimOnGround || IsSuperFlying || IsSwimming();
    UpdateGaitParameters();
    UpdateAirParameters();
    UpdateAttackParameters();

    // Death wins when both inputs are set: Die goes true and Reset false. With neither, both flags
    // keep their last values.
    if (input.die || input.reset) {
        animator.SetBool(Body::Die, input.die);
        animator.SetBool(Body::Reset, !input.die);
    }
    // With a multiplier below 1 or no wish to move, the speed stays as last set. A multiplier of
    // 1.5 gives 1.5 on the ground and 1 in the air.
    if (animSpeedMultiplier >= 1 && HasMoveWish())
        animator.Speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1;
}

void AnimationController::UpdateGaitParameters() {
    Animator& animator = *MainAnimator;
    animator.SetFloat(Body::Forward, forwardAmount, DampTime, Step);
    animator.SetFloat(Body::StrafeDir, strafeAmount);
    animator.SetBool(Body::Strafe, input.AttackState.Aim);
    animator.SetBool(Body::Sprint, input.sprint);
    // Any strafe counts as movement, but forward must exceed the threshold: 0.08 alone does not,
    // 0.2 or -0.2 does.
    animator.SetBool(Body::IsMoving, strafeAmount != 0 || std::abs(forwardAmount) > LeastMovement);
    // While he aims, Turn and Crouch hold the values they had before.
    if (!input.AttackState.Aim) {
        animator.SetFloat(Body::Turn, flyNearWalls ? -turnAmount : turnAmount, DampTime, Step);
        animator.SetBool(Body::Crouch, animState == AnimState::Crouch);
    }

    // A transformer does not swim: it walks along the bottom.
    const bool isTransformer = player && player->IsTransformer;
    const bool sinks = isTransformer && player->IsDrowning;
    animator.SetBool(Body::IsOnWater, IsSwimming() && !sinks);
    if (isTransformer) {
        animator.SetFloat(Body::GroundedSpeedMultiplier,
                          sinks ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
    }
}

void AnimationController::UpdateAirParameters() {
    Animator& animator = *MainAnimator;
    animator.SetBool(Body::OnGround, AnimOnGround);
    animator.SetBool(Body::IsFlying, IsSuperFlying);
    animator.SetBool(Body::Gliding, gliding);
    animator.SetBool(Body::Flying, RopePulls());
    animator.SetBool(Body::NearWall, hasWall);
    animator.SetBool(Body::AtWallTop, hasWall && climbingSensors->ShouldClimbToTop());
    animator.SetBool(Body::UseSuperheroLandings, useSuperheroLandings);
    if (AnimOnGround) {
        // The stride's phase picks the sign of JumpLeg. At normalised time 3.1 with an offset of
        // 0.2 the phase is 0.3 and the sign stays; at 3.45 it is 0.65 and the sign flips.
        const float phase = Repeat(animator.State().NormalizedTime + advancedSettings.runCycleLegOffset, 1);
        animator.SetFloat(Body::JumpLeg, phase < 0.5f ? forwardAmount : -forwardAmount);
    } else if (!IsSwimming()) {
        animator.SetFloat(Body::Jump, velocity.y);
    }
}

void AnimationController::UpdateAttackParameters() {
    Animator& animator = *MainAnimator;
    const AttackState& attack = input.AttackState;
    const bool strikes = attack.MeleeAttackState != MeleeAttackState::None;
    // This must come before meleePerformed is renewed below: it still holds the previous update's
    // strike, so the crosshair stays hidden for one update after the last one.
    if (const Ref<TargetManager> targets = TargetManager::IfAny()) targets->HideCrosshair = strikes || meleePerformed;
    // A strike becomes a smash when there is a prefab for it and nobody tagged Player or Robot is
    // in front, so DoMelee and DoSmash are never both true.
    const bool smashes = strikes && SmashPrefab && !HasRobotInFront();
    meleePerformed = strikes;
    animator.SetBool(Body::DoMelee, strikes && !smashes);
    animator.SetBool(Body::DoSmash, smashes);
    if (smashes) {
        animator.SetInt(Body::Melee, static_cast<int>(MeleeAttackState::GroundSmash));
    } else if (strikes) {
        animator.SetFloat(Body::MeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
        animator.SetInt(Body::Melee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(Body::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }
    animator.SetBool(Body::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool(Body::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
    animator.SetInt(Body::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
}

// The ray starts above the body's position by the length of the shoot offset, whatever its
// direction: (0.3, 1.2, 0.4) gives 1.3 m. Without a TargetManager the answer is false, which lets
// a smash go ahead.
bool AnimationController::HasRobotInFront() const {
    constexpr float Reach = 4;  // m
    const Ref<TargetManager> targets = TargetManager::IfAny();
    if (!targets) return false;
    const Vec3 chest = Position() + Up * Length(Require<HitEntity>().NpcShootVectorOffset);
    const auto hit = Physics::Raycast(chest, Object().Forward(), Reach, targets->ShootingLayerMask);
    return hit && (hit->Collider->Object().Tag() == "Player" || hit->Collider->Object().Tag() == "Robot");
}

void AnimationController::Smash() {
    if (!SmashPrefab) return;
    const Ref<SceneObject> spared[] = {Object()};
    // The offset is in the body's own axes, so the blast turns with him.
    const Vec3 place = Position() + Rotation() * SmashOffset;
    PoolManager::Instance()->GetFromPool<Effects::Explosion>(SmashPrefab, place)->Init(Get<HitEntity>(), spared);
}

void AnimationController::OnIk(IkGoals& goals) {
    if (MainAnimator->GetBool(Body::DoSmash)) return;
    // Until the first step there is no point to look at.
    if (!lookTarget && lookPos == Zero) return;
    const bool attacks = input.AttackState.Aim || input.AttackState.CanAttack;
    const LookAtWeights& weights = !attacks        ? advancedSettings.IdlelookAtWeights
                                   : IsSuperFlying ? advancedSettings.FlyAimlookAtWeights
                                                   : advancedSettings.AimlookAtWeights;
    // Stored in the member, so the last place looked at remains once the target is gone.
    if (lookTarget) lookPos = lookTarget->Position();
    const Ref<Weapon> weapon = attacks && weaponController ? weaponController->CurrentWeapon() : nullptr;
    // Growing with distance keeps the angle of the correction steady: 0.05 shifts the point by 0.5
    // m at 10 m and by 1 m at 20 m.
    const Vec2 offset = weapon ? weapon->AimOffset * Distance(Position(), lookPos) : Vec2();
    const Vec3 point = lookPos + Object().Right() * offset.x + Up * offset.y;
    goals.Look = {point, weights.weight, weights.bodyWeight, weights.headWeight, weights.clampWeight};
}

void AnimationController::GetInOutVehicle(Vehicle::VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft,
                                          bool jump, bool jumpInAir) {
    Animator& animator = *MainAnimator;
    animator.SetInt(Body::VehicleType, static_cast<int>(vehicleType));
    animator.SetBool(Body::CharacterLeftFromVehicle, isLeft);
    animator.SetBool(Body::JumpOut, jump);
    animator.SetTrigger(isGettingIn ? Body::GetIn : Body::GetOut);
    // A jump out leaves ForceGet as it was.
    if (isGettingIn || !jump) animator.SetBool(Body::ForceGet, force);
    if (isGettingIn) return;
    // Holds until UpdateAirParameters next writes the flag from AnimOnGround.
    if (jump && jumpInAir) animator.SetBool(Body::OnGround, false);
    if (animator.Object().IsActive()) EndExitAnimWithClip();
}

void AnimationController::StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead) {
    MainAnimator->SetInt(Body::VehicleType, static_cast<int>(vehicleType));
    MainAnimator->SetBool(Body::ForceGet, force);
    MainAnimator->SetBool(Body::DeadInCar, driverDead);
    MainAnimator->SetTrigger(Body::StartInCar);
    EndExitAnimWithClip();
}

// Raises the flag itself, since ExitAnimEnd does nothing without it. A 2 s clip gives a delay of
// 1.4 s; a length of zero gives one frame's time.
void AnimationController::EndExitAnimWithClip() {
    isGetinOutState = true;
    const float length = MainAnimator->ClipLength();
    ExitAnimEndDelay(length > 0 ? length * ExitTimeMultipler : Time::Delta());
}

// The exchange makes repeated calls harmless: the player is switched off only if the flag was
// still down.
void AnimationController::ExitAnimStart() {
    if (!std::exchange(isGetinOutState, true) && player) player->SetEnabled(false);
}

// A second call finds the flag down and returns, so he is not detached or set upright twice.
// Without a player the flag stays up.
void AnimationController::ExitAnimEnd() {
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    if (capsule) capsule->SetEnabled(true);
    if (weaponController) weaponController->ShowWeapon();
    // A transformer keeps his parent; anyone else goes back to the root of the scene.
    if (!player->IsTransformer) player->Object().SetParent(nullptr);
    SetUpright();
    isGetinOutState = false;
}

}  // namespace Game::Character
