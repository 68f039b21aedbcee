// Where a gun and the animation of its holder meet.

#include "platform/animation/Animator.h"
#include "player/locomotion/AnimationController.h"
#include "player/pose/ShootinIKHandler.h"
#include "player/pose/ShootingAssistant.h"
#include "weapons/WeaponController.h"

namespace Game::Character {
namespace {

constexpr AnimatorParameter ShootSpeed = "ShootSpeed";

}  // namespace

// ShootingAssistant

void ShootingAssistant::OnUpdate(Animator& animator, const AnimatorState&) {
    MatchSpeed(animator);
    if (weaponController) weaponController->AttackWithWeapon();
}

void ShootingAssistant::WeaponControllerInitialize(Animator& animator) {
    weaponController = animator.Get<WeaponController>();
    if (!weaponController) Log::Error("Can't find WeaponController");
}

void ShootingAssistant::MatchSpeed(Animator& animator) {
    if (!weaponController) WeaponControllerInitialize(animator);
    if (!weaponController) return;
    const Ref<Weapon> weapon = weaponController->CurrentWeapon();
    if (weapon && weapon->AttackDelay > 0) animator.SetFloat(ShootSpeed, 1 / weapon->AttackDelay);
}

// The left hand

void ShootinIKHandler::Describe(Fields<ShootinIKHandler>& fields) {
    fields.Add("ikWeightHand", &ShootinIKHandler::ikWeightHand);
    fields.Add("ikWeightElbow", &ShootinIKHandler::ikWeightElbow);
    fields.Watch("Grip", &ShootinIKHandler::Grip);
}

void ShootinIKHandler::OnCreated() {
    animationController = Require<AnimationController>();
}

void ShootinIKHandler::OnIk(IkGoals& goals) {
    if (!Grip || !animationController->IsAming()) return;
    goals.LeftHand.Position = Grip->Position();
    goals.LeftHand.PositionWeight = ikWeightHand;
    if (!Grip->LeftHandHintOnWeapon) return;
    goals.LeftHand.Elbow = Grip->LeftHandHintOnWeapon->Position();
    goals.LeftHand.ElbowWeight = ikWeightElbow;
}

void IKPointOnGun::Describe(Fields<IKPointOnGun>& fields) {
    fields.Add("LeftHandHintOnWeapon", &IKPointOnGun::LeftHandHintOnWeapon);
}

void IKPointOnGun::OnEnabled() {
    handler = GetInParents<ShootinIKHandler>();
    if (handler) handler->Grip = this;
}

void IKPointOnGun::OnDisabled() {
    if (handler && handler->Grip == this) handler->Grip = nullptr;
}

}  // namespace Game::Character
