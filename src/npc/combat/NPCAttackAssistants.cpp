/*
 * Lets animator states fire or swing the weapons of the fighter they play on. Each state finds the
 * weapon controller through Bind, which goes from the animator to the NPC, to its current
 * controller and to that controller's weapons, and remembers the result. Both assistants try again
 * on each update, since a state may be entered before the fighter is ready.
 */
#include "npc/combat/NPCAttackAssistants.h"

#include "foundation/pool/PoolManager.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/root/BaseNPC.h"
#include "platform/animation/Animator.h"
#include "weapons/Weapon.h"

namespace Game::Enemy {
namespace {

constexpr AnimatorParameter ShootSpeed = "ShootSpeed";
// SmartHumanoidAnimationController::UpdateAnimator writes this number, so the name must be the
// same in both files.
constexpr AnimatorParameter Melee = "Melee";

}  // namespace

// An existing binding returns at once, so the pool callback is added once per binding. The
// callback empties the cell, and the next call then searches afresh.
bool NPCAttackAssistant::Bind(Animator& animator) {
    if (*weaponController) return true;
    const Ref<BaseNPC> npc = animator.Get<BaseNPC>();
    const Ref<BaseControllerNPC> controller = npc ? npc->CurrentController() : nullptr;
    const Ref<SmartHumanoidController> fighter = controller ? controller->Get<SmartHumanoidController>() : nullptr;
    if (!fighter || !fighter->WeaponController) return false;
    *weaponController = fighter->WeaponController;
    // Capturing the shared pointer itself would keep the cell alive after the assistant is gone.
    const std::weak_ptr<Ref<SmartHumanoidWeaponController>> binding = weaponController;
    PoolManager::Instance()->AddBeforeReturnEvent(fighter, {&animator, [binding](SceneObject&) {
                                                                if (const auto bound = binding.lock()) *bound = nullptr;
                                                            }});
    return true;
}

// Shooting

void NPCShootingAssistant::OnEnter(Animator& animator, const AnimatorState&) {
    Bind(animator);
    MatchSpeed(animator);
}

void NPCShootingAssistant::OnUpdate(Animator& animator, const AnimatorState&) {
    if (!Bind(animator)) return;
    MatchSpeed(animator);
    BoundWeapons()->AttackWithWeapon();
}

void NPCShootingAssistant::MatchSpeed(Animator& animator) const {
    // Without a weapon, or with one that has no delay, the clip keeps its own speed.
    const Ref<Weapon> weapon = BoundWeapons() ? BoundWeapons()->CurrentWeapon() : nullptr;
    // A delay of 0.25 s gives a speed of 4, so a clip of one second lasts 0.25 s.
    if (weapon && weapon->AttackDelay > 0) animator.SetFloat(ShootSpeed, 1 / weapon->AttackDelay);
}

// Melee

void NPCMeleeHitAssistant::OnEnter(Animator& animator, const AnimatorState&) {
    Bind(animator);
    meleeAttackState = animator.GetInt(Melee);
    hitted = false;
}

void NPCMeleeHitAssistant::OnUpdate(Animator& animator, const AnimatorState&) {
    const bool bound = Bind(animator);
    meleeAttackState = animator.GetInt(Melee);
    // An update without a binding leaves the flag unset, so the blow is put off and not lost.
    if (hitted || !bound) return;
    BoundWeapons()->MeleeWeaponAttack(meleeAttackState);
    hitted = true;
}

}  // namespace Game::Enemy
