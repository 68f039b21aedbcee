/*
 * Carries a melee blow from the animation to its victims. The state behaviour notes the attack
 * number when a state begins and hands it to the WeaponController on the next update. The trigger
 * works apart from it: Init must give it its weapon before a window opens, SetAttackStatus opens
 * and closes the window, and contacts in between become damage events and hit sounds of that
 * weapon.
 */
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollDamageReciever.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "player/locomotion/BodyParameters.h"
#include "weapons/WeaponController.h"
#include "weapons/WholeBody.h"
#include "weapons/melee/MeleeDamageTrigger.h"
#include "weapons/melee/MeleeHitAssistant.h"

namespace Game::Weapons {
namespace {

/// A limb stands for its whole body, so that a blow that meets several of them lands once.
Ref<HitEntity> VictimBehind(Collider& collider) {
    const Ref<HitEntity> entity = collider.Get<HitEntity>();
    if (const auto limb = entity.As<Enemy::RagdollDamageReciever>()) return limb->RdStatus;
    return WholeBodyOf(entity);
}

}  // namespace

void MeleeDamageTrigger::Describe(Fields<MeleeDamageTrigger>& fields) {
    fields.Watch("isActive", &MeleeDamageTrigger::isActive);
}

void MeleeDamageTrigger::Init(Weapon& weapon) {
    parentWeapon = weapon;
    SetAttackStatus(false);
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    isActive = status;
    Collider& reach = Require<Collider>();
    // Switched off even when a window is already open, so that a second opening starts afresh and
    // those still within reach enter again. The list is emptied before the collider comes back on,
    // or earlier victims would be skipped.
    reach.SetEnabled(false);
    if (!status) return;
    hitedObjectsList.clear();
    reach.SetEnabled(true);
}

void MeleeDamageTrigger::OnTriggerEnter(Collider& other) {
    if (!isActive) return;
    // Looked up each time, since a pooled weapon changes hands.
    const Ref<HitEntity> owner = Object().GetInParents<HitEntity>(), victim = VictimBehind(other);
    if (!owner || !victim || victim == owner) return;
    if (std::ranges::find(hitedObjectsList, victim) != hitedObjectsList.end()) return;
    // A friend is turned away before he is listed, so he is judged again if he enters again in the
    // same window.
    if (FactionsManager::Instance()->GetRelations(owner->Faction, victim->Faction) == Relations::Friendly) return;

    hitedObjectsList.push_back(victim);
    // The event may be unset; the victim is listed and the sound plays all the same.
    if (parentWeapon->InflictDamageEvent) {
        parentWeapon->InflictDamageEvent({.Source = parentWeapon,
                                          .Owner = owner,
                                          .Victim = victim,
                                          .Position = Position(),
                                          .Vector = Normalized(victim->AimPoint() - Position())});
    }
    parentWeapon->PlayHitSound(Position());
}

void MeleeHitAssistant::OnEnter(Animator& animator, const AnimatorState&) {
    meleeAttackState = animator.GetInt(Character::BodyParameters::Melee);
}

void MeleeHitAssistant::OnUpdate(Animator& animator, const AnimatorState&) {
    // Taking the number out leaves nothing for later updates, so one entry starts one attack.
    // Without a WeaponController the number is spent too, and the attack is dropped.
    const std::optional<int> attack = std::exchange(meleeAttackState, std::nullopt);
    if (!attack) return;
    if (const Ref<WeaponController> weapons = animator.Get<WeaponController>()) weapons->MeleeWeaponAttack(*attack);
}

}  // namespace Game::Weapons
