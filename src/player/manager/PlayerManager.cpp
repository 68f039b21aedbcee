/*
 * Keeps two setup helpers, the scene's own hero and the current one, and answers questions about
 * the player through the current one. A swap retires the current hero, puts the next one at the
 * place he left, and then hands him the ragdoll, the managers, the interface, the camera and the
 * controls. The scene's own hero is merely switched off while another plays; the others are copies
 * that are destroyed when they leave.
 */
#include "player/manager/PlayerManager.h"

#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/modes/CameraMode.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Instantiate.h"
#include "player/body/Player.h"
#include "player/guards/DontGoThroughThings.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerSetuper.h"
#include "player/manager/PlayerSetuperHelper.h"
#include "weapons/RangedWeapon.h"
#include "weapons/WeaponController.h"

namespace Game::Character {

void PlayerManager::Describe(Fields<PlayerManager>& fields) {
    fields.Add("PlayerSignlineMask", &PlayerManager::PlayerSignlineMask);
    fields.Add("PlayerSignlineRadius", &PlayerManager::PlayerSignlineRadius);
    fields.Watch("isDefault", &PlayerManager::PlayerIsDefault);
    fields.Method("SwitchPlayer", &PlayerManager::SwitchPlayer);
    fields.Method("ResetPlayer", &PlayerManager::ResetPlayer);
}

Ref<Player> PlayerManager::Player() const {
    return currentHelper ? currentHelper->PlayerScript : nullptr;
}

Ref<AnimationController> PlayerManager::AnimationController() const {
    return currentHelper ? currentHelper->AnimationController : nullptr;
}

Ref<WeaponController> PlayerManager::WeaponController() const {
    return currentHelper ? currentHelper->WeaponController : nullptr;
}

Ref<Player> PlayerManager::DefaulPlayer() const {
    return defaultHelper ? defaultHelper->PlayerScript : nullptr;
}

Ref<AnimationController> PlayerManager::DefaulAnimationController() const {
    return defaultHelper ? defaultHelper->AnimationController : nullptr;
}

Ref<WeaponController> PlayerManager::DefaultWeaponController() const {
    return defaultHelper ? defaultHelper->WeaponController : nullptr;
}

// Needs a current hero, as the controller is used without a test for null.
bool PlayerManager::IsGettingInOrOut() const {
    return AnimationController()->IsGettingInOrOut();
}

bool PlayerManager::WeaponIsRecharging() const {
    // A weapon that is not a ranged one casts to null and counts as not recharging.
    const Ref<RangedWeapon> gun = WeaponController()->CurrentWeapon().As<RangedWeapon>();
    return gun && gun->IsRecharging;
}

Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    const Ref<SceneObject> ragdoll = Player()->CurrentRagdoll();
    // A ragdoll without a RagdollStatus in it does not count, and the hero himself stays the
    // target.
    const Ref<HitEntity> standIn = ragdoll ? ragdoll->GetInChildren<Enemy::RagdollStatus>() : nullptr;
    return standIn ? standIn : Ref<HitEntity>(Player());
}

Ref<SceneObject> PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance && Player()->Ragdoll) {
        playerRagdollInstance = Instantiate(*Player()->Ragdoll, {.Active = false});
    }
    return playerRagdollInstance;
}

bool PlayerManager::OnPlayerSignline(const SceneObject& target) const {
    return !Physics::Linecast(Player()->Position(), target.Position(), PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const Vec3 from = Player()->AimPoint(), line = target.AimPoint() - from;
    // A long line is tested in its nearer part: at 80 m with a limit of 50, something that stands
    // 60 m away does not block it.
    return !Physics::Raycast(from, line, std::min(Length(line), maxDistance), PlayerSignlineMask);
}

void PlayerManager::OnCreated() {
    ReplaceInstance();
    GetDefaultHelper();
}

// Whoever asks first sets the hero up, be it a caller or OnCreated; later calls find him ready.
PlayerSetuperHelper& PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) SetDefualtPlayer();
    return *defaultHelper;
}

void PlayerManager::SetDefualtPlayer() {
    const Ref<Character::Player> hero = FindInScene<Character::Player>();
    if (!hero) throw Error("There is no Player in the scene");
    // Both are set before PlayerRagdoll is called, since it finds the hero through currentHelper.
    currentHelper = defaultHelper = hero->Require<PlayerSetuperHelper>();
    defaultRagdollInstance = PlayerRagdoll();
    PlayerSetuper::SetUpManagers(*defaultHelper);
    defaultHelper->Initializer->Initialaize();
    // Kept now, because TakeOver overwrites ActivateModeOnStart with the mode of the next hero.
    defaulCameraMode = CameraManager::Instance()->ActivateModeOnStart;
}

void PlayerManager::SwitchPlayer(SceneObject& heroTemplate) {
    // First, so that a template that is no hero leaves the current one alone.
    const PlayerSetuperHelper& original = heroTemplate.Require<PlayerSetuperHelper>();
    const Ref<CameraMode> cameraMode = CameraManager::Instance()->GetCameraModeByType(original.CameraModeType);

    // The argument is evaluated first, so the old hero is switched off before the copy exists.
    PlayerSetuperHelper& setup = Instantiate(original, {.At = RetireCurrentHero()});
    TakeOver(setup, cameraMode, setup.CollisionConfigName);
}

void PlayerManager::ResetPlayer() {
    if (PlayerIsDefault()) return;
    defaultHelper->Object().SetWorldPose(RetireCurrentHero());
    defaultHelper->Object().SetActive(true);
    // Restored before TakeOver, whose call to PlayerRagdoll would otherwise make a second one.
    playerRagdollInstance = defaultRagdollInstance;
    TakeOver(*defaultHelper, defaulCameraMode, "Default");
    AnimationController()->Reset();
}

Pose PlayerManager::RetireCurrentHero() {
    SceneObject& hero = Player()->Object();
    Player()->ResetRagdoll();
    Player()->ClearCurrentRagdoll();
    Player()->ResetMoveState();
    if (const Ref<Weapon> weapon = WeaponController()->CurrentWeapon()) weapon->ResetVisualEffects();
    hero.SetActive(false);
    if (!PlayerIsDefault()) {
        hero.Destroy();
        if (playerRagdollInstance) playerRagdollInstance->Destroy();
    }
    // Cleared in both cases, so that the next hero gets a ragdoll of his own. That of the scene's
    // hero is still held by defaultRagdollInstance.
    playerRagdollInstance = nullptr;
    // Upright, even if he was flying.
    return {hero.Position(), FromEuler({0, hero.Euler().y, 0})};
}

void PlayerManager::TakeOver(PlayerSetuperHelper& setup, Ref<CameraMode> cameraMode, std::string_view collisionConfig) {
    // Set first, since Player and PlayerRagdoll read it. PlayerRagdoll is then called for its
    // effect alone: it makes the ragdoll in advance, inactive.
    currentHelper = setup;
    PlayerRagdoll();
    PlayerSetuper::SetUpManagers(setup);
    PlayerSetuper::SetUpUI(setup, *defaultHelper);
    setup.Initializer->Initialaize();

    CameraManager& camera = *CameraManager::Instance();
    camera.ActivateModeOnStart = cameraMode;
    camera.ResetCameraMode();
    // The last hero may have left it set for a sprint or a crouch.
    cameraMode->SetCameraConfigMode("Default");
    CameraCollision::Instance()->SetCollisionConfig(collisionConfig);

    if (const auto guard = setup.Get<DontGoThroughThings>()) guard->SetPrevPostion();
    Player()->ResetControlsPanel();
}

}  // namespace Game::Character
