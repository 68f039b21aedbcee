/*
 * Runs the weapon in a body's hand: takes it up and puts it away, wires its callbacks, and turns
 * its attacks and hits into sound, camera kick and damage. Initialization finds the owner and
 * draws the fists, and TakeInHand makes each later change from slot to slot. An attack takes two
 * steps: an Attack overload notes what is meant, and AttackWithWeapon schedules InvokedAttack,
 * which carries it out. The weapon then calls back, once for the attack and again for hits, and
 * those handlers use Owner and currentWeapon.
 */
#include "weapons/WeaponController.h"

#include "camera/shakes/EffectManager.h"
#include "camera/shakes/Shakes.h"
#include "city/audio/BaseSoundController.h"
#include "interface/hud/UIGame.h"
#include "items/progress/StatsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"
#include "weapons/MeleeWeapon.h"
#include "weapons/RangedWeapon.h"

namespace Game::Weapons {

void WeaponController::Describe(Fields<WeaponController>& fields) {
    fields.Add("AudioSource", &WeaponController::AudioSource);
    fields.Add("AmmoText", &WeaponController::AmmoText);
    fields.Add("WeaponImage", &WeaponController::WeaponImage);
    fields.Add("WeaponSet", &WeaponController::WeaponSet);
    fields.Add("Weapons", &WeaponController::Weapons);
    fields.Method("ChooseSlot", &WeaponController::ChooseSlot);
    fields.Method("UnEquipWeapon", &WeaponController::UnEquipWeapon);
    fields.Watch("Owner", &WeaponController::Owner);
    fields.Watch("currentWeapon", &WeaponController::currentWeapon);
    fields.Watch("meleeWeaponDamageMultipler", &WeaponController::meleeWeaponDamageMultipler);
}

void WeaponController::Initialization() {
    // The fists must know their owner.
    Owner = Get<HitEntity>();
    if (!Owner) Log::Error("Can't find owner!");
    if (Owner.As<Player>() && !AmmoText) Log::Error("AmmoText is not set");
    // Needs Owner, which InitWeapon passes on to the weapon.
    ActivateFists();

    if (const Ref<BaseSoundController> sound = Get<BaseSoundController>()) sound->IsInGameSound = true;
    // Until an Attack overload notes something, an invoked attack only logs an error.
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (const Ref<UIGame> hud = UIGame::Instance()) {
        // Removing first keeps a repeated Initialization from subscribing twice.
        hud->OnExitInMenu.RemoveAll(this);
        hud->OnExitInMenu.Add(this, &WeaponController::OnExitToMenu);
    }
}

void WeaponController::Deinitialization() {
    // The weapon keeps its holder's attack callbacks and stays visible, unlike in DeInitWeapon. A
    // gun empties its cartridge into the reserve here and saves that where it applies, so loaded
    // rounds outlast the exit.
    if (currentWeapon) currentWeapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Each initialized controller subscribes to the HUD's event, but only the default player's
    // acts on it.
    if (players && players->DefaultWeaponController() == this) Deinitialization();
}

// The multiplier is a copy that InflictDamageEvent reads, so a change to the stat has no effect on
// blows until this runs again.
void WeaponController::UpdatePlayerStats() {
    const Ref<Player> player = Owner.As<Player>();
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats->GetPlayerStat(StatsList::MeleeWeaponDamage);

    constexpr size_t MeleeSlot = 1;
    // The slot's index is 1, so the set needs at least two slots.
    if (WeaponSet.Slots.size() <= MeleeSlot) return;
    if (const auto melee = WeaponSet.Slots[MeleeSlot].WeaponInstance.As<MeleeWeapon>()) melee->UpdateStats(*player);
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

// The weapon in hand

void WeaponController::ActivateFists() {
    if (WeaponSet.Locked) {
        // A locked set keeps its weapon, and the weapon is set up again only if the HUD shows
        // another image.
        if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) InitWeapon();
        return;
    }
    const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
    // Without a slot of type None the hand ends up empty, and InitWeapon returns early.
    TakeInHand(fists ? fists->WeaponInstance : nullptr);
}

void WeaponController::TakeInHand(Ref<Weapon> weapon) {
    // The old weapon lets go before the new one takes over, so only one at a time reports to this
    // controller.
    DeInitWeapon(currentWeapon);
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;
    if (WeaponImage) WeaponImage->Sprite = currentWeapon->image;
    ShowWeapon();
    currentWeapon->Init(Owner);
    // Init comes before the callbacks are set. If it fills an empty gun, that change goes
    // unreported here, which is why UpdateAmmoText is called at the end.
    currentWeapon->PerformAttackEvent = {this, &WeaponController::OverallWeaponAttackEvent};
    currentWeapon->InflictDamageEvent = {this, &WeaponController::InflictDamageEvent};

    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // A gun that costs stamina has no count worth showing, so its text is turned off and its
    // ammunition events stay unset.
    const bool countsShots = gun && gun->EnergyCost == 0;
    if (AmmoText) AmmoText->SetEnabled(countsShots);
    if (!countsShots) return;
    gun->AmmoChangedEvent = {this, &WeaponController::UpdateAmmoText};
    gun->RechargeStartedEvent = {this, &WeaponController::OverallRechargeStartedEvent};
    UpdateAmmoText();
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    // Cut before DeInit, so that nothing the weapon does while being put away counts as an attack
    // or a hit.
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    weapon->DeInit();
    if (AmmoText) AmmoText->SetEnabled(false);
    weapon->Object().SetActive(false);
}

void WeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->Object().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Object().SetActive(true);
}

void WeaponController::CheckReloadOnWakeUp() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // Fills the gun at once, with no delay and no reload sound, but still out of its reserve.
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void WeaponController::UpdateAmmoText() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // Others may carry guns too, but only the player's count is written out.
    if (gun && AmmoText && Owner.As<Player>()) AmmoText->SetText(gun->AmmoCountText());
}

// Attacks

void WeaponController::Attack() {
    if (currentWeapon) NoteAttack(AttackMethod::Attack);
}

void WeaponController::Attack(HitEntity& entity) {
    if (!currentWeapon) return;
    // Noted first, then the victim is added; InvokedAttack reads both later, so a newer note
    // replaces one that has not been carried out.
    NoteAttack(AttackMethod::AttackEntity);
    attackTargetParameters.Victim = entity;
}

void WeaponController::Attack(Vec3 direction) {
    if (!currentWeapon) return;
    NoteAttack(AttackMethod::AttackByDirection);
    attackTargetParameters.Direction = direction;
}

void WeaponController::NoteAttack(AttackMethod method) {
    attackTargetParameters.AttackMethod = method;
    // Remembered so that InvokedAttack can drop an attack meant for a weapon no longer in hand.
    notedWeapon = currentWeapon;
}

void WeaponController::AttackWithWeapon() {
    // Several requests before the pending call runs make one attack.
    if (!IsCallPending(&WeaponController::InvokedAttack)) CallAfter(0, &WeaponController::InvokedAttack);
}

void WeaponController::InvokedAttack() {
    // Since it was noted, he may have been knocked down, or have taken another weapon.
    if (!currentWeapon || !currentWeapon->IsLive() || (notedWeapon && notedWeapon != currentWeapon)) return;
    const auto& [method, victim, direction] = attackTargetParameters;
    switch (method) {
        case AttackMethod::Attack: return currentWeapon->Attack(*Owner);
        case AttackMethod::AttackByDirection: return currentWeapon->Attack(*Owner, direction);
        // The victim may be gone by now, in which case nothing happens.
        case AttackMethod::AttackEntity: return victim ? currentWeapon->Attack(*Owner, *victim) : void();
        case AttackMethod::None: return Log::Error("Unsupported attack method!");
    }
}

void WeaponController::OverallRechargeStartedEvent() {
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>()) gun->PlayRechargeSound(AudioSource);
}

void WeaponController::MakeShotFireKick(float kickPower) const {
    const Ref<EffectManager> shakes = EffectManager::Instance();
    // Only the player's shots kick the view.
    if (!shakes || !Owner.As<Player>()) return;
    const Ref<FireKick> kick = shakes->Create<FireKick>();
    kick->KickAngle = kickPower;
    kick->Play();
}

void WeaponController::OverallWeaponAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource);
    // The cast gives null for a melee weapon, which makes its sound but no kick.
    if (const auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) MakeShotFireKick(gun->FireKickPower);
}

void WeaponController::InflictDamageEvent(const WeaponHit& hit) {
    // The multiplier is for the player's melee blows alone: a Damage of 20 at 1.5 deals 30, while
    // a gun's 20 stays 20. Defences are left to OnHit, which is given the reduction.
    const bool isPlayersMelee = Owner.As<Player>() && hit.Source->Archetype == WeaponArchetype::Melee;
    hit.Victim->OnHit({
        .Type = hit.Source->WeaponDamageType,
        .Owner = hit.Owner,
        .Damage = hit.Source->Damage * (isPlayersMelee ? meleeWeaponDamageMultipler : 1),
        .Position = hit.Position,
        .Vector = hit.Vector,
        .DefenceReduction = hit.DefenceReduction,
    });
}

}  // namespace Game::Weapons
