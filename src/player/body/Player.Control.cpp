// The road from the controls to the body and the camera, taken once in each physics step.

#include "player/body/Player.h"
#include "camera/CameraManager.h"
#include "camera/controls/Controls.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "camera/shakes/EffectManager.h"
#include "player/locomotion/AnimationController.h"
#include "weapons/WeaponController.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/guns/EnergyAmmoRangedWeapon.h"

namespace Game::Character {
namespace {

constexpr float WalkFactor = 0.5f;
constexpr float FlightToggleDelay = 0.3f;  ///< s between two toggles
constexpr float LookDistance = 100;        ///< m

}  // namespace

void Player::OnPhysicsStep() {
    // The base step goes first because it refreshes IsInWater, on which the dangers depend. The
    // dangers are faced before the return below, so they also reach a body that something else
    // steers.
    Human::OnPhysicsStep();
    FaceDangers();
    // One of those dangers may have left a ragdoll in his place.
    if (Remote || !IsLive()) return;

    // ProceedStamina may withdraw the sprint or push the stick fully forward, so it has to follow
    // the reading of the inputs and precede all that acts on them.
    ReadInputs();
    ProceedStamina();
    if (weaponController->CurrentWeapon().As<EnergyAmmoRangedWeapon>()) weaponController->UpdateAmmoText();
    Health->DoFixedUpdate();
    Footsteps();
    if (Dead) CameraManager::Instance()->SetMode(Modes::Type::Dead);
    if (inputs.reset) Resurrect();

    // Attacking comes before the choice of state: it decides whether he aims, and it fills the
    // attackState from which CameraConfigName picks the view.
    const bool aims = ProceedAttack();
    const MoveState previous = std::exchange(state, NextMoveState(aims));
    // If the walls and the state change in the same step, the view of the state is set last and
    // holds.
    FollowWallsWithCamera();
    if (state != previous) OnMoveStateChanged(previous);
    MoveBody();
}

void Player::ReadInputs() {
    const InputManager& slots = *InputManager::Instance();
    const auto held = [&](InputType type) { return slots.GetInput(type, false); };
    inputs = {.moveInput = slots.GetInput(InputType::Move, Vec2()),
              .crouch = held(InputType::Crouch),
              .sprint = held(InputType::Sprint),
              .reset = held(InputType::Reset),
              .jump = held(InputType::Jump),
              .shootRope = held(InputType::ShootRope),
              .fly = held(InputType::Fly),
              .walk = held(InputType::Walk),
              .fire = held(InputType::Fire),
              .aim = held(InputType::Aim)};
}

Vec3 Player::MovementVector() const {
    // In flight the camera's full direction counts, so looking up while moving forward climbs. On
    // foot it is flattened and brought back to length 1, so looking down does not slow him.
    const Vec3 camForward = IsFlying() ? cam->Forward() : Normalized(Flat(cam->Forward()));
    // Forward and sideways together would have a length of about 1.41 and are cut to 1, while a
    // half-pushed stick keeps its half.
    const Vec3 move = ClampLength(inputs.moveInput.y * camForward + inputs.moveInput.x * cam->Right(), 1);
    // The walk button reverses the default. With WalkByDefault set, he goes at half speed until
    // the button is held; without it, holding the button halves the speed.
    return inputs.walk == WalkByDefault ? move : move * WalkFactor;
}

Vec3 Player::LookVector() const {
    const Vec3 forward = Object().Forward();
    if (!cam) return forward;
    // When the camera looks at his face, the part of its direction that runs against his own is
    // mirrored, so he is not told to look behind himself. A camera facing exactly opposite gives
    // his own forward; one that looks his way is left unchanged.
    return cam->Forward() - 2 * std::min(Dot(cam->Forward(), forward), 0.f) * forward;
}

bool Player::ProceedAttack() {
    const bool attack = inputs.fire && !Dead && animController->CanShootInCurrentState();
    if (const Ref<TargetManager> targets = TargetManager::IfAny(); targets && targets->UseAutoAim) {
        // The crosshair follows the automatic target only between attacks, and only while there is
        // such a target.
        targets->MoveCrosshair = targets->ColorCrosshair = !attack && targets->AutoAimTarget;
    }
    if (UpdateAttackState(attack).CanAttack) Attack();
    const bool canAimGun = !Dead && !inputs.shootRope && (animController->AnimOnGround || IsFlying());
    // A weapon that is attacking may aim by itself. The aim button alone needs a gun in hand, no
    // rope being shot, and ground under him or flight.
    return attackState.Aim || (inputs.aim && canAimGun && GetWeaponType() == WeaponArchetype::Ranged);
}

MoveState Player::NextMoveState(bool aims) {
    // A toggle in progress goes before everything else. After it sprint outranks aim, and aim
    // outranks crouch.
    if (needToSwitchDefMoveState) return ProceedFlightToggle();
    if (inputs.sprint && !inputs.fly) {
        if (IsFlying()) return MoveState::FlySprint;
        return animController->AnimOnGround ? MoveState::Sprint : MoveState::Default;
    }
    if (aims) return IsFlying() ? MoveState::FlyAim : MoveState::Aim;
    return inputs.crouch ? MoveState::Crouch : ProceedFlightToggle();
}

// The state follows a toggle only once its button has been let go.
MoveState Player::ProceedFlightToggle() {
    // Letting go of the button, or losing the ability to fly, ends the toggle and makes the state
    // follow defMoveState.
    if (!animController->UseSuperFly || !inputs.fly || !animController->CanStartSuperFly()) {
        needToSwitchDefMoveState = false;
        return defMoveState;
    }
    // After a toggle at 10.0 s, a press at 10.2 s changes nothing, and one at 10.4 s counts.
    if (Time::Now() > moveStateSwitchTime + FlightToggleDelay) {
        if (IsFlying()) {
            ResetMoveState();
        } else {
            defMoveState = MoveState::Fly;
        }
        needToSwitchDefMoveState = true;
        moveStateSwitchTime = Time::Now();
    }
    return state;
}

void Player::OnMoveStateChanged(MoveState previous) {
    if (state == MoveState::Fly) Controls::SetControlsSubPanel(ControlsType::Character, FlightControls);
    if (state == MoveState::Default) ResetControlsPanel();
    SetCameraConfig(CameraConfigName());
    // Since the two states differ here, this runs once on entering a sprint and once on leaving
    // it. FlySprint has no part in it.
    if (state == MoveState::Sprint || previous == MoveState::Sprint) SetSprintShake(state == MoveState::Sprint);
}

std::string_view Player::CameraConfigName() const {
    switch (state) {
        case MoveState::Crouch: return "Crouch";
        case MoveState::Sprint: return "Sprint";
        case MoveState::Fly: return "SuperFly";
        case MoveState::FlySprint: return "SuperFlySprint";
        case MoveState::Aim:
        // Only a shot in progress narrows the view: the aim button alone, also with a gun in hand, keeps it wide.
        case MoveState::FlyAim: return attackState.RangedAttackState == RangedAttackState::None ? "MeleeAim" : "Aim";
        case MoveState::Default: break;
    }
    return "Default";
}

void Player::FollowWallsWithCamera() {
    if (nearWalls == animController->FlyNearWalls()) return;
    // The two values are known to differ, so flipping this one makes them equal, and the camera is
    // set only on a change.
    nearWalls = !nearWalls;
    // By his state, and not always that of flight: the wall may have been lost by landing.
    SetCameraConfig(nearWalls ? "SuperFlyNearWalls" : CameraConfigName());
}

void Player::SetCameraConfig(std::string_view name) {
    if (const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode()) mode->SetCameraConfigMode(name);
}

void Player::SetSprintShake(bool on) {
    const Ref<EffectManager> shakes = EffectManager::Instance();
    if (!shakes) return;
    const Ref<CameraEffect> shake = shakes->Create(CameraEffects::Type::SprintShake);
    shake->Loop = true;
    on ? shake->Play() : shake->Stop();
}

void Player::MoveBody() {
    // The state has the last word on aiming: the button can make him aim without an attack, and a
    // sprint can overrule an attack that aims. The next line must follow this one, because on the
    // way to a car or in the water it discards the aim again.
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    if (MoveToCar || IsSwiming) UpdateAttackState(/*attack=*/false);
    const Vec3 move = MoveToCar ? MoveToCarFunction(MovementVector()) : MovementVector();
    animController->Move({.camMove = move,
                          .inputMove = Vec3(inputs.moveInput, 0),
                          .lookPos = Position() + LookVector() * LookDistance,
                          .crouch = state == MoveState::Crouch,
                          .jump = inputs.jump && !MoveToCar,
                          .die = Dead,
                          .reset = inputs.reset,
                          .sprint = inputs.sprint && !MoveToCar,
                          .shootRope = inputs.shootRope,
                          .AttackState = attackState});
}

}  // namespace Game::Character
