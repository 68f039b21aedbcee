#include "weapons/WeaponController.h"

#include "city/audio/BaseSoundController.h"
#include "interface/hud/UIGame.h"
#include "items/progress/StatsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/body/Player.h"
#include "player/manager/PlayerManager.h"

namespace Game::Weapons {

void WeaponController::Describe(Fields<WeaponController>& fields) {
    fields.Add("AudioSource", &WeaponController::AudioSource);
    fields.Add("AmmoText", &WeaponController::AmmoText);
    fields.Add("WeaponImage", &WeaponController::WeaponImage);
    fields.Add("WeaponSet", &WeaponController::WeaponSet);
    fields.Watch("Owner", &WeaponController::Owner);
    fields.Watch("currentWeapon", &WeaponController::currentWeapon);
    fields.Watch("meleeWeaponDamageMultipler", &WeaponController::meleeWeaponDamageMultipler);
}

void WeaponController::Initialization() {
    // The fists must know their owner.
    Owner = Get<HitEntity>();
    if (!Owner) Log::Error("Can't find owner!");
    ActivateFists();

    if (const Ref<BaseSoundController> sound = Get<BaseSoundController>()) sound->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (const Ref<UIGame> hud = UIGame::Instance()) {
        hud->OnExitInMenu.RemoveAll(this);
        hud->OnExitInMenu.Add(this, &WeaponController::OnExitToMenu);
    }
}

void WeaponController::Deinitialization() {
    if (currentWeapon) currentWeapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->DefaultWeaponController() == this) Deinitialization();
}

void WeaponController::UpdatePlayerStats() {
    const Ref<Player> player = Owner.As<Player>();
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats->GetPlayerStat(StatsList::MeleeWeaponDamage);
}

// The weapon in hand

void WeaponController::ActivateFists() {
    if (WeaponSet.Locked) {
        if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) InitWeapon();
        return;
    }
    DeInitWeapon(currentWeapon);
    const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
    currentWeapon = fists ? fists->WeaponInstance : nullptr;
    InitWeapon();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;
    if (WeaponImage) WeaponImage->Sprite = currentWeapon->image;
    if (AmmoText) AmmoText->SetEnabled(false);
    ShowWeapon();
    currentWeapon->Init(Owner);
    currentWeapon->PerformAttackEvent = {this, &WeaponController::OverallWeaponAttackEvent};
    currentWeapon->InflictDamageEvent = {this, &WeaponController::InflictDamageEvent};
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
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

// Attacks

void WeaponController::Attack() {
    if (currentWeapon) attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(HitEntity& entity) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void WeaponController::Attack(Vec3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::OverallWeaponAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource);
}

void WeaponController::InflictDamageEvent(const WeaponHit& hit) {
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
