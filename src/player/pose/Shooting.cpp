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
    // Runs before the attack because it also looks up weaponController while that is unset. Doing
    // it at each update lets a weapon changed while the state plays bring its own speed.
    MatchSpeed(animator);
    if (weaponController) weaponController->AttackWithWeapon();
}

void ShootingAssistant::WeaponControllerInitialize(Animator& animator) {
    weaponController = animator.Get<WeaponController>();
    if (!weaponController) Log::Error("Can't find WeaponController");
}

void ShootingAssistant::MatchSpeed(Animator& animator) {
    // A controller that was not found is looked for again at each call, and each failure logs the
    // error; one that was found is kept.
    if (!weaponController) WeaponControllerInitialize(animator);
    if (!weaponController) return;
    const Ref<Weapon> weapon = weaponController->CurrentWeapon();
    // A delay of 0.25 s gives a speed of 4. With no weapon, or a delay of zero, the parameter
    // keeps its last value.
    if (weapon && weapon->AttackDelay > 0) animator.SetFloat(ShootSpeed, 1 / weapon->AttackDelay);
}

// The left hand

void ShootinIKHandler::Describe(Fields<ShootinIKHandler>& fields) {
    fields.Add("ikWeightHand", &ShootinIKHandler::ikWeightHand);
    fields.Add("ikWeightElbow", &ShootinIKHandler::ikWeightElbow);
    fields.Add("leftIKHandTarget", &ShootinIKHandler::leftIKHandTarget);
    fields.Add("leftIKHandHint", &ShootinIKHandler::leftIKHandHint);
    fields.Watch("DoIKAnimation", &ShootinIKHandler::DoIKAnimation);
}

void ShootinIKHandler::OnCreated() {
    animationController = Require<AnimationController>();
}

void ShootinIKHandler::OnIk(IkGoals& goals) {
    // IKPointOnGun sets the switch while a gun is shown. With no such gun, or one that is not
    // aimed, the goals are left as they came.
    if (!DoIKAnimation || !animationController->IsAming()) return;
    if (leftIKHandTarget) {
        goals.LeftHand.Position = leftIKHandTarget->Position();
        goals.LeftHand.PositionWeight = ikWeightHand;
        // Offered without weight: the hand keeps the turn that the clip gives it.
        goals.LeftHand.Rotation = leftIKHandTarget->Rotation();
    }
    if (leftIKHandHint) {
        goals.LeftHand.Elbow = leftIKHandHint->Position();
        goals.LeftHand.ElbowWeight = ikWeightElbow;
    }
}

void IKPointOnGun::Describe(Fields<IKPointOnGun>& fields) {
    fields.Add("LeftHandHintOnWeapon", &IKPointOnGun::LeftHandHintOnWeapon);
    fields.Watch("IKHandler", &IKPointOnGun::IKHandler);
}

void IKPointOnGun::OnEnabled() {
    // Without a ShootinIKHandler above the gun all three references stay empty, and OnFrame and
    // OnDisabled do nothing. The handler's points are read only here, so replacing them on the
    // handler reaches this gun when it is next enabled.
    IKHandler = GetInParents<ShootinIKHandler>();
    LeftHandTargetOnPlayer = IKHandler ? IKHandler->leftIKHandTarget : nullptr;
    LeftHandHintOnPlayer = IKHandler ? IKHandler->leftIKHandHint : nullptr;
    if (IKHandler) IKHandler->DoIKAnimation = true;
}

void IKPointOnGun::OnFrame() {
    // Moves the point on the body, which OnIk reads as the hand's goal; the hand itself is not
    // touched here.
    if (LeftHandTargetOnPlayer) LeftHandTargetOnPlayer->SetPosition(Position());
    if (LeftHandHintOnPlayer && LeftHandHintOnWeapon)
        LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
}

// A body holds one gun at a time, so the one that goes is the one that set the switch.
void IKPointOnGun::OnDisabled() {
    if (IKHandler) IKHandler->DoIKAnimation = false;
}

}  // namespace Game::Character
