// The hero's life: how it begins, his stats, his falls, and how it ends and begins again.

#include "player/body/Player.h"

#include "camera/CameraManager.h"
#include "camera/controls/Controls.h"
#include "camera/modes/CameraMode.h"
#include "camera/shakes/EffectManager.h"
#include "camera/shakes/Shakes.h"
#include "foundation/pool/PoolManager.h"
#include "items/progress/LevelManager.h"
#include "items/progress/StatsManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/registry/EntityManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/death/PlayerDieManager.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/locomotion/AnimationController.h"
#include "player/rope/Rope.h"
#include "player/sensors/SurfaceSensor.h"
#include "weapons/WeaponController.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/effects/VisualEffectsManager.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Character {
namespace {

constexpr float StandardMass = 75;  ///< kg, at which a fall hurts by the square of the excess speed

// Seconds after loading in which the hero may still be dropping into place.
constexpr float FallShakeDelay = 5;
// The same kind of wait for superhero landings; it holds back the explosion as well as the shake.
constexpr float SuperheroLandingDelay = 2;

void PlayFallShake(float speed) {
    const Ref<EffectManager> shakes = EffectManager::Instance();
    if (!shakes) return;
    const Ref<Fall> fall = shakes->Create<Fall>();
    fall->ImpactVelocity = speed;
    fall->Play();
}

}  // namespace

Player::Player() : stats(std::make_shared<StatsManager>()) {}

void Player::Describe(Fields<Player>& fields) {
    fields.Extends<Human>();
    fields.Add("stats", &Player::stats);
    fields.Add("StaminaAduioSource", &Player::StaminaAduioSource);
    fields.Add("WalkByDefault", &Player::WalkByDefault);
    fields.Add("StaminaPerSprint", &Player::StaminaPerSprint);
    fields.Add("StaminaPerSwim", &Player::StaminaPerSwim);
    fields.Add("StaminaPerJump", &Player::StaminaPerJump);
    fields.Add("TriggerSpeed", &Player::TriggerSpeed);
    fields.Add("TriggerSpeedMults", &Player::TriggerSpeedMults);
    fields.Add("UseSuperLandingExplosion", &Player::UseSuperLandingExplosion);
    fields.Add("LandingExplosionPrefab", &Player::LandingExplosionPrefab);
    fields.Add("LandingExplosionOffset", &Player::LandingExplosionOffset);
    fields.Add("FlySounds", &Player::FlySounds);
    fields.Add("LevelUpVisualEffect", &Player::LevelUpVisualEffect);
    fields.Add("BlockedLayerMask", &Player::BlockedLayerMask);
    fields.Add("DriverStatusPrefab", &Player::DriverStatusPrefab);
    fields.Add("agent", &Player::agent);
    // From here on come values that the code itself changes during play, registered with Watch and
    // not with Add.
    fields.Watch("MoveToCar", &Player::MoveToCar);
    fields.Watch("MoveToCarTimer", &Player::MoveToCarTimer);
    fields.Watch("enableNavMeshAgentOnEnterInVehicle", &Player::enableNavMeshAgentOnEnterInVehicle);
    fields.Watch("InitiatedDriverStatus", &Player::InitiatedDriverStatus);
    fields.Watch("state", &Player::state);
    fields.Watch("defMoveState", &Player::defMoveState);
    fields.Method("AddHealth", &Player::AddHealth);
}

void Player::OnCreated() {
    Human::OnCreated();
    // Without a LevelManager he simply doesn't hear of new levels.
    if (const Ref<LevelManager> levels = LevelManager::Instance()) {
        levels->OnLevelUpAction.Add(this, &Player::OnLevelUp);
    }
}

void Player::OnEnabled() {
    Human::OnEnabled();
    PlayerEnableEvent();
    if (animController) animController->SetCapsuleToVertical();
}

void Player::OnDisabled() {
    // Neither is under him, so they would go on without him.
    StopSwimEffect();
    // Reads the old state and resets it in one go. The shake is ended just for a ground sprint,
    // and once he is enabled again he starts from Default.
    if (std::exchange(state, MoveState::Default) == MoveState::Sprint) SetSprintShake(false);
    PlayerDisableEvent();
}

void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    // Has to come before UpdateStats, which reads its values straight away.
    stats->Init();
    UpdateStats(/*resetCurrent=*/true);
    EntityManager::Instance()->RegisterPlayer(*this);
    cam = CameraManager::Instance()->ViewCamera->Object();
    UpdateOnFallImpact();
    state = MoveState::Default;
    // Removed before it is added, so that repeated calls leave a single listener. With two, one
    // jump at the default cost would take 10 stamina and not 5.
    animController->JumpEvent.Remove(this, &Player::ChangeStaminaForJump);
    animController->JumpEvent.Add(this, &Player::ChangeStaminaForJump);
    StopSwimEffect();
}

Ref<WeaponController> Player::WeaponController() const {
    return Get<Weapons::WeaponController>();
}

bool Player::CheckIsPlayerWeapon(Ref<Weapon> weapon) const {
    return weaponController->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon() {
    weaponController->ShowWeapon();
}

void Player::AddAmmoForCurrentWeapon() {
    if (const Ref<Weapon> weapon = weaponController->CurrentWeapon())
        AmmoManager::Instance()->AddAmmo(weapon->AmmoType);
}

// With resetCurrent he gets the full new health. Without it the present health stays and the
// maximum alone changes: 40 left and a stat of 120 give 40 of 120. The controller and the weapons
// are told last, once the stats have been updated.
void Player::UpdateStats(bool resetCurrent) {
    const float health = stats->GetPlayerStat(StatsList::Health);
    Health->Setup(resetCurrent ? health : Health->Current, health);
    Health->RegenPerSecond = stats->GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats->GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence->SetValue(DamageType::Bullet, stats->GetPlayerStat(StatsList::BulletsDefence));
    Defence->SetValue(DamageType::Energy, stats->GetPlayerStat(StatsList::EnergyDefence));
    Defence->SetValue(DamageType::Explosion, stats->GetPlayerStat(StatsList::ExplosionsDefence));
    stats->UpdateStats(resetCurrent);
    animController->UpdatePlayerStats();
    weaponController->UpdatePlayerStats();
}

void Player::AddHealth(float amount) {
    Health->Change(amount);
    // While he lies knocked down, his ragdoll's health is his, and he takes it back when he gets up.
    const Ref<SceneObject> ragdoll = CurrentRagdoll();
    // Both bodies get the full amount, not a share each. With no ragdoll, or one that has no
    // RagdollStatus, his own health is all that changes.
    if (const Ref<HitEntity> standIn = ragdoll ? ragdoll->GetInChildren<Enemy::RagdollStatus>() : nullptr) {
        standIn->Health->Change(amount);
    }
}

void Player::OnLevelUp() {
    const auto effects = Effects::VisualEffectsManager::IfAny();
    // The scene's own hero also hears of it while another has his place.
    if (effects && IsLive() && GetHips()) effects->PlayParentedEffect(LevelUpVisualEffect, *GetHips());
}

// Changes the state he returns to, so IsFlying is false at once, but leaves the present state as
// it is.
void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

void Player::ResetControlsPanel() {
    Controls::SetControlsSubPanel(ControlsType::Character, GroundControls);
}

void Player::BakeRootModelOnPose(const SceneObject& newPose) {
    CopyTransformRecurse(newPose, *rootModel, rootModel->Layer());
}

// Assigns the callback and doesn't add to it, so the earlier handler is replaced and repeated
// calls don't pile up. The setting is read at the moment of the call; changing it later has no
// effect on the handler until this is called again.
void Player::UpdateOnFallImpact() {
    animController->OnFallImpactCallback = {
        this, animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact};
}

// Only the vertical speed counts, whatever its sign. At 14 m/s the excess is 4, which costs 16
// health points before any defence at 75 kg and 32 at 150 kg. At exactly 10 m/s, or in water, he
// is neither hurt nor knocked down.
void Player::OnFallImpact(Vec3 velocity) {
    const float speed = std::abs(velocity.y), excess = speed - FallVelocityTreshhold;
    if (excess > 0 && !IsInWater) {
        OnHit({.Type = DamageType::Collision,
               .Damage = excess * excess * MainRigidbody()->Mass() / StandardMass,
               .Position = Position(),
               .Vector = Object().Up()});
        KnockDown();
    }
    // Depends on the time since loading and not on the damage, so gentle landings and landings in
    // water shake too, at their own speed.
    if (Time::SinceSceneLoad() > FallShakeDelay) PlayFallShake(speed);
}

// Deals no fall damage and knocks nobody down by itself. The multipliers weigh each axis before
// the length is taken: with (0, 1, 0), a velocity of (6, -4, 0) counts as 4 and stays below the
// trigger of 5, while (0, -5, 0) reaches it.
void Player::OnFallImpactSuperhero(Vec3 velocity) {
    const float speed = Length(velocity * TriggerSpeedMults);
    if (Time::SinceSceneLoad() <= SuperheroLandingDelay || speed < TriggerSpeed || IsInWater) return;
    PlayFallShake(speed);
    LandingExplosion();
}

// The height comes from the ground sensor and not from his body, which may still be above the
// ground. Ground at 2 m and the default offset put the explosion at 2.03 m. His own object is
// handed over as the one to spare.
void Player::LandingExplosion() {
    if (!UseSuperLandingExplosion || !LandingExplosionPrefab) return;
    const Vec3 place =
        WithY(Position(), animController->SurfaceSensor->CurrGroundSurfaceHeight()) + LandingExplosionOffset;
    const Ref<SceneObject> spared[] = {Object()};
    PoolManager::Instance()->GetFromPool<Effects::Explosion>(LandingExplosionPrefab, place)->Init(this, spared);
}

// Filters what the base class gets to see. Swimming or a SmallDynamic object drops the contact in
// either case; with superhero landings, everything except BigDynamic is dropped too.
void Player::OnContactEnter(const Contact& contact) {
    const int layer = contact.Other->Object().Layer();
    if (IsSwiming || layer == Layers::Named("SmallDynamic")) return;
    if (animController->useSuperheroLandings && layer != Layers::Named("BigDynamic")) return;
    Human::OnContactEnter(contact);
}

// The controller's current state decides whether the base check runs; VelocityCheck below is gated
// in the same way by a question of its own.
void Player::OnCollisionSpecific(const Contact& contact) {
    if (animController->NeedCollisionCheckInCurrentState()) Human::OnCollisionSpecific(contact);
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

// With no Ragdoll set, it returns null before touching flight, controls or camera.
Ref<SceneObject> Player::BecomeRagdoll(bool canWakeUp, bool isDrowning) {
    if (!Ragdoll) return nullptr;
    // Flight and its controls survive the knockdown when the controller asks for that; otherwise
    // he comes back on foot.
    if (!animController->KeepFlyingAfterRagdoll) {
        ResetMoveState();
        ResetControlsPanel();
    }
    // Has to come before the camera is set, because the hips it is to follow belong to the ragdoll
    // made here.
    const Ref<SceneObject> ragdoll = Human::BecomeRagdoll(canWakeUp, isDrowning);

    const Ref<CameraManager> camera = CameraManager::Instance();
    camera->SetCameraTarget(GetRagdollHips());
    if (canWakeUp) {
        SetCameraConfig("Ragdoll");
    } else {
        camera->SetMode(Modes::Type::Dead);
    }
    return ragdoll;
}

// Dead is set first, which leaves out what the death of any other entity raises.
void Player::OnDie() {
    // A second call finds the flag set and leaves, so one death is not reported to the
    // PlayerDieManager twice.
    if (std::exchange(Dead, true)) return;
    // At the wheel the body is thrown out first, and the death goes on from there.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->inVehicle) return interactions->DieInCar();
    Human::OnDie();
    PlayerDieManager::Instance()->OnPlayerDie();
}

void Player::OnDieSpecific() {
    // A hero who dies on his feet becomes a ragdoll that can't wake up, and BecomeRagdoll sees to
    // the camera. One already lying as a ragdoll keeps it: the knockdown is ended and the camera
    // is switched here.
    if (!CurrentRagdoll()) return ReplaceOnRagdoll(/*canWakeUp=*/false, IsSwiming);
    EndKnockDown(/*instantly=*/false);
    CameraManager::Instance()->SetMode(Modes::Type::Dead);
}

void Player::Resurrect() {
    ResetRagdoll();
    Human::Resurrect();
    ClearCurrentRagdoll();
    // A JumpOutRoutine still waiting would otherwise go on after the revival and could turn him
    // into a ragdoll again. For the same reason this comes before RestoreBody.
    StopRoutines();
    MoveToCar = false;
    RestoreBody();
    Health->Setup();
    stats->stamina->Setup();
    CheckReloadOnWakeUp();

    // EnterToVehicleInstantly may have left the animator off, so it is switched on before it is
    // bound anew.
    animController->MainAnimator->SetEnabled(true);
    animController->MainAnimator->Rebind();
    animController->SetEnabled(true);
    if (animController->rope) animController->rope->Disable();
    ResetMoveState();  // first, or the body would take off again as it is reset
    animController->Reset();
    animController->ResetCollisionNormal();

    const Ref<CameraManager> camera = CameraManager::Instance();
    // Takes back what BecomeRagdoll did to the camera: the target, the mode and the config. The
    // mode is fetched after ResetCameraMode, so the one reset at the end is the one now in force.
    camera->SetCameraTarget(Object());
    camera->ResetCameraMode();
    SetCameraConfig("Default");
    camera->GetCurrentCameraMode()->Reset();

    ResetControlsPanel();
    animController->SurfaceSensor->Reset();
}

// He may still hang under a vehicle, so he is detached first. Kinematic is cleared before the
// velocity is written, since a kinematic body is not driven by its velocity; zeroing it keeps the
// speed of his last fall from carrying over.
void Player::RestoreBody() {
    Object().SetParent(nullptr);
    Object().SetActive(true);
    Require<Collider>().SetEnabled(true);
    MainRigidbody()->SetKinematic(false);
    MainRigidbody()->SetVelocity(Zero);
    SetSensorsActive(true);
    SetEnabled(true);
}

}  // namespace Game::Character
