/*
 * Borrows a weapon kit from the pool, keeps at most one of its weapons in hand, and turns attack
 * requests into blows, shots, sounds and damage. Init fills Weapons through the kit, and later
 * switches run through ChangeWeapon, which pairs PutAway with TakeInHand so that a single weapon
 * holds this object's handlers. An attack comes in two halves: Attack stores the victim, and
 * AttackWithWeapon fires at whoever is stored a moment later. Hits return through the weapon's
 * InflictDamageEvent. DeInit must run before a second Init, because Init overwrites the reference
 * to the kit that has to go back.
 */
#include "npc/combat/SmartHumanoidWeaponController.h"

#include "foundation/pool/PoolManager.h"
#include "npc/combat/WeaponForSmartHumanoidNPC.h"
#include "npc/root/BaseNPC.h"
#include "npc/root/SpecificNPCLinks.h"
#include "npc/status/BaseStatusNPC.h"
#include "platform/audio/AudioSource.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/RangedWeapon.h"

namespace Game::Enemy {

void SmartHumanoidWeaponController::Describe(Fields<SmartHumanoidWeaponController>& fields) {
    fields.Add("DebugLog", &SmartHumanoidWeaponController::DebugLog);
    fields.Add("WeaponAudio", &SmartHumanoidWeaponController::WeaponAudio);
    fields.Watch("Weapons", &SmartHumanoidWeaponController::Weapons);
    fields.Watch("controllerOwner", &SmartHumanoidWeaponController::controllerOwner);
    fields.Watch("currentInitedWeapons", &SmartHumanoidWeaponController::currentInitedWeapons);
    fields.Watch("currentWeapon", &SmartHumanoidWeaponController::currentWeapon);
    fields.Watch("CurrentArchetype", &SmartHumanoidWeaponController::CurrentArchetype);
    fields.Watch("attackState", &SmartHumanoidWeaponController::attackState);
    fields.Method("HideWeapon", &SmartHumanoidWeaponController::HideWeapon);
    fields.Method("ShowWeapon", &SmartHumanoidWeaponController::ShowWeapon);
}

// An NPC without links or without a kit gets an owner but no weapons, and the other methods accept
// empty hands.
void SmartHumanoidWeaponController::Init(BaseNPC& controlledNPC) {
    controllerOwner = controlledNPC.StatusNpc;
    usingWeapons = controlledNPC.SpecificNpcLinks ? controlledNPC.SpecificNpcLinks->UsingWeapons : nullptr;
    if (!usingWeapons) return;
    currentInitedWeapons = PoolManager::Instance()->GetFromPool(usingWeapons);
    currentInitedWeapons->Object().SetParent(Object(), Keep::LocalPose);
    currentInitedWeapons->Object().SetLocalPose({});
    // The kit's Init appends its weapons to Weapons, so the choice below has to come after it.
    currentInitedWeapons->Init(controlledNPC, *this);
    // ActivateWeaponByType will not pick from a kit of one, so a lone weapon is taken directly,
    // even a gun without ammunition. From a larger kit the first gun with ammunition wins and a
    // melee weapon is the fallback; if neither is found, the hands stay empty.
    if (Weapons.size() == 1) {
        ChangeWeapon(Weapons.front());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    // With the owner gone, an InvokedAttack still pending returns without attacking.
    controllerOwner = nullptr;
    // The weapon is put away while the kit is still lent, before the holders leave the hands and
    // the pool takes the kit back.
    PutAway();
    if (const Ref<WeaponForSmartHumanoidNPC> kit = std::exchange(currentInitedWeapons, nullptr)) {
        kit->DeInit();
        PoolManager::Instance()->ReturnToPool(kit);
    }
    Weapons.clear();
    // Drops the stored victim, so the next loan cannot strike at a target left from this one.
    attackTargetParameters = {};
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon ? currentWeapon->Archetype : WeaponArchetype::None;
}

// Which weapon is in hand

void SmartHumanoidWeaponController::ChangeWeapon(Ref<Weapon> newWeapon) {
    // Taking the same weapon again would run DeInit and Init on it for nothing. Null empties the
    // hands. Unlike ActivateWeaponByType, this asks neither about ammunition nor about a reload
    // under way.
    if (newWeapon == currentWeapon) return;
    PutAway();
    TakeInHand(newWeapon);
}

void SmartHumanoidWeaponController::TakeInHand(Ref<Weapon> weapon) {
    currentWeapon = weapon;
    if (!weapon) return;
    weapon->Object().SetActive(true);
    // Its owner is the status above it, and an empty gun reloads at once.
    weapon->Init();
    // The handlers go on only after Init, so an event raised inside it, such as the start of a
    // reload, does not reach them.
    weapon->PerformAttackEvent = {this, &SmartHumanoidWeaponController::PlayAttackSound};
    weapon->InflictDamageEvent = {this, &SmartHumanoidWeaponController::InflictDamage};
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>())
        gun->RechargeStartedEvent = {this, &SmartHumanoidWeaponController::PlayReloadSound};
}

void SmartHumanoidWeaponController::PutAway() {
    // The member is emptied first, so code reached from the steps below already sees empty hands.
    const Ref<Weapon> weapon = std::exchange(currentWeapon, nullptr);
    if (!weapon) return;
    // These two come off before DeInit, so nothing it does can sound an attack or deal damage
    // through this controller.
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    weapon->DeInit();
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>()) gun->RechargeStartedEvent = nullptr;
    weapon->Object().SetActive(false);
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype newWeaponArchetype) {
    // The kind already in hand counts as success even if its gun is empty;
    // CheckCurrentWeaponAmmoExist tells that case apart.
    if (currentWeapon && currentWeapon->Archetype == newWeaponArchetype) return true;
    if (Weapons.size() <= 1) return false;
    const Ref<RangedWeapon> gunInHand = currentWeapon.As<RangedWeapon>();
    if (gunInHand && gunInHand->IsRecharging) return false;
    for (const Ref<Weapon>& weapon : Weapons) {
        if (weapon->Archetype != newWeaponArchetype) continue;
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        // An empty gun is passed over and the search goes on: with guns holding 0 and 12 rounds, a
        // request for Ranged takes the second.
        if (gun && gun->AmmoCount() <= 0) continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

// Answers for the kit, not for whether a switch would succeed: while the gun in hand reloads, this
// can be true for Melee and ActivateWeaponByType still refuses.
bool SmartHumanoidWeaponController::HaveWeaponWithArchetype(WeaponArchetype type) const {
    return std::ranges::any_of(Weapons, [type](const Ref<Weapon>& weapon) {
        if (weapon->Archetype != type) return false;
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        return type != WeaponArchetype::Ranged || (gun && gun->AmmoCount() > 0);
    });
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // A melee weapon or an empty hand yields no gun here, and so passes as having ammunition.
    return !gun || gun->AmmoCount() > 0;
}

// How it attacks

AttackState& SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    attackState = {};
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // Filled in ahead of the early return, so the type of gun held is reported even when there is
    // no attack.
    if (gun) attackState.RangedWeaponType = gun->RangedWeaponType;
    if (!attack || !currentWeapon) return attackState;

    if (gun) {
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) {
        attackState.Aim = false;
        attackState.MeleeWeaponType = melee->MeleeType;
        // During the cooldown the weapon is not asked for its state; Idle stands in, which makes
        // CanAttack false below.
        attackState.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        attackState.CanAttack = attackState.MeleeAttackState != MeleeAttackState::None &&
                                attackState.MeleeAttackState != MeleeAttackState::Idle;
    }
    return attackState;
}

void SmartHumanoidWeaponController::Attack(Ref<HitEntity> entity) {
    attackTargetParameters.Victim = entity;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    // The zero delay keeps the attack out of the animation's own call, and the pending check
    // merges requests made before it runs into one attack.
    if (!IsCallPending(&SmartHumanoidWeaponController::InvokedAttack))
        CallAfter(0, &SmartHumanoidWeaponController::InvokedAttack);
}

void SmartHumanoidWeaponController::InvokedAttack() {
    // Between the animation's call and now it may have been knocked down, or have died.
    if (!currentWeapon || !currentWeapon->IsLive() || !controllerOwner || !attackTargetParameters.Victim) return;
    currentWeapon->Attack(*controllerOwner, *attackTargetParameters.Victim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int attackState) {
    // The parameter hides the member of the same name. With a gun or nothing in hand the call does
    // nothing.
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

void SmartHumanoidWeaponController::PlayAttackSound(Weapon& weapon) {
    weapon.PlayAttackSound(WeaponAudio);
}

void SmartHumanoidWeaponController::PlayReloadSound(Weapon& weapon) {
    // The event passes a plain Weapon, so the cast recovers the gun, which has the reload sound.
    if (const auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) gun->PlayRechargeSound(WeaponAudio);
}

void SmartHumanoidWeaponController::InflictDamage(const WeaponHit& hit) {
    // Without a victim the hit ends here. Otherwise damage and its type come from the weapon that
    // struck, not from whichever is now in hand.
    if (!hit.Victim) return;
    hit.Victim->OnHit({
        .Type = hit.Source->WeaponDamageType,
        .Owner = hit.Owner,
        .Damage = hit.Source->Damage,
        .Position = hit.Position,
        .Vector = hit.Vector,
        .DefenceReduction = hit.DefenceReduction,
        .IsCritical = false,
    });
}

// Its state

void SmartHumanoidWeaponController::OnEnabled() {
    CheckReloadOnWakeUp();
}

void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // Finishing the recharge directly skips its wait. A gun with rounds left in the cartridge is
    // not touched.
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void SmartHumanoidWeaponController::OnFrame() {
    if (DebugLog && currentWeapon) Log::Info("{}", EnumName(currentWeapon->WeaponNameInList));
}

void SmartHumanoidWeaponController::HideWeapon() {
    // Only the object is switched off: the weapon stays current with its handlers attached, so
    // ShowWeapon needs no Init. A switch to another weapon meanwhile shows the new one, since
    // TakeInHand activates it.
    if (currentWeapon) currentWeapon->Object().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Object().SetActive(true);
}

}  // namespace Game::Enemy
