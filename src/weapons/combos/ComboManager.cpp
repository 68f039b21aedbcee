/*
 * Counts the player's kills into two chains, one over all weapons and one for the weapon in use,
 * and runs the on-screen meter. ComboCount, called for each kill, extends the chains and sends
 * them out through two events. OnFrame ends them when the next kill takes longer than
 * MaxTimeBetweenKills, and lets the meter run down. previousWeapon and previousKillTime link these
 * paths: None and 0 mean that no chain and no countdown is running. The meter is optional, and the
 * counting works without it.
 */
#include "weapons/combos/ComboManager.h"

#include "foundation/quality/QualityManager.h"
#include "npc/registry/EntityManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "player/death/PlayerDieManager.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/status/VehicleStatus.h"
#include "weapons/WeaponController.h"

namespace Game::Weapons {
namespace {

constexpr int TimeForAllPedestrians = 90;  ///< s, shared out among them
constexpr float NoTimeLeft = 0.001f;       ///< s

WeaponNameList WhatKilled(const HitEntity& enemy) {
    // An ability named by the victim goes before the weapon in hand. That weapon is the one held
    // when the kill is counted, and with empty hands the result is None.
    if (enemy.KilledByAbillity != WeaponNameList::None) return enemy.KilledByAbillity;
    const Ref<Weapon> held = PlayerManager::Instance()->WeaponController()->CurrentWeapon();
    return held ? held->WeaponNameInList : WeaponNameList::None;
}

void LogKill(const HitEntity& enemy, std::string_view kind, const ComboInfo& chain) {
    Log::Info("{} killed. X{} {}COMBO by {}", enemy.Object().Name(), chain.ComboMultiplier, kind,
              EnumName(chain.WeaponNameInList));
}

}  // namespace

void ComboManager::Describe(Fields<ComboManager>& fields) {
    fields.Add("DebugLog", &ComboManager::DebugLog);
    fields.Add("MaxTimeBetweenKills", &ComboManager::MaxTimeBetweenKills);
    fields.Add("AutoCalculateMaxTime", &ComboManager::AutoCalculateMaxTime);
    fields.Add("AutoCalculateMult", &ComboManager::AutoCalculateMult);
    fields.Add("ComboPanel", &ComboManager::ComboPanel);
    fields.Add("ComboMeterText", &ComboManager::ComboMeterText);
    fields.Add("ComboMeterSlider", &ComboManager::ComboMeterSlider);
    fields.Add("ComboMeterUpdateCooldown", &ComboManager::ComboMeterUpdateCooldown, AtLeast(0));
    fields.Watch("overallChain", [](ComboManager& self) { return self.overallComboInfo.ComboMultiplier; });
    fields.Watch("weaponChain", [](ComboManager& self) { return self.weaponComboInfo.ComboMultiplier; });
    fields.Watch("previousWeapon", &ComboManager::previousWeapon);
}

void ComboManager::OnStart() {
    if (DebugLog) Log::Info("Combo manager started");
    EntityManager::Instance()->PlayerKillEvent.Add(this, &ComboManager::ComboCount);
    if (const auto deaths = PlayerDieManager::Instance()) deaths->PlayerDiedEvent.Add(this, &ComboManager::OnPlayerDie);

    if (AutoCalculateMaxTime) {
        const int pedestrians = QualityManager::CountPedestrians();
        // Whole division: 20 pedestrians give 4 s each, not 4.5, and an AutoCalculateMult of 1.5
        // makes that 6 s. The test keeps an empty street from dividing by 0.
        const int wholeSeconds = pedestrians > 0 ? TimeForAllPedestrians / pedestrians : 0;
        MaxTimeBetweenKills = AutoCalculateMult * static_cast<float>(wholeSeconds);
    }
    if (HasMeter()) {
        ShowMeter(false);
    } else {
        Log::Info("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::OnFrame() {
    // Without this test the reset would be repeated in every frame after a chain has ended.
    const bool hasChain = overallComboInfo.ComboMultiplier > 0 || weaponComboInfo.ComboMultiplier > 0;
    if (hasChain && KillingDellay() > MaxTimeBetweenKills) ResetAllCombos();
    ManageComboMeter();
}

void ComboManager::OnAfterFrame() {
    const Ref<PlayerManager> heroes = PlayerManager::IfAny();
    // Its object follows the hero, and stays where it is while there is none.
    if (const Ref<HitEntity> hero = heroes ? heroes->PlayerAsTarget() : nullptr) Object().SetPosition(hero->Position());
}

// The chains

void ComboManager::ComboCount(HitEntity& enemy) {
    // A wrecked vehicle is no kill.
    if (dynamic_cast<const Vehicle::VehicleStatus*>(&enemy)) return;
    WeaponNameList weapon = WeaponNameList::None;
    // The time limit holds only between the kills of a chain. When previousWeapon is None there is
    // none to continue, so the kill counts however long ago the last one was.
    if (KillingDellay() <= MaxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        weapon = WhatKilled(enemy);
        overallComboInfo = {weapon, overallComboInfo.ComboMultiplier + 1, enemy};
        // Kills with weapons A, A and B make the overall chain 1, 2, 3 and this one 1, 2, 1. It
        // compares with the weapon of the kill before, so previousWeapon may be updated only after
        // it.
        weaponComboInfo = {weapon, weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1, enemy};
    }
    previousKillTime = Time::Now();
    previousWeapon = weapon;

    // Cleared before the events go out: if a listener then calls UpdateComboMeter, the flag is set
    // again, and a later WithdrawFromMeter for the same kill leaves the text on show.
    textIsForThisKill = false;
    OverallComboEvent(overallComboInfo);
    // At the wheel, his weapons are not in his hands.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->inVehicle) WeaponComboEvent(weaponComboInfo);
    if (!DebugLog) return;
    LogKill(enemy, "overall", overallComboInfo);
    LogKill(enemy, "weapon", weaponComboInfo);
}

void ComboManager::ResetAllCombos() {
    TurnMeterOff();
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::Reset(ComboInfo& chain) {
    // Both chains share this field, so resetting either one lets the next kill pass the time test
    // in ComboCount. The last victim is kept, while weapon and length go back to their defaults.
    previousWeapon = WeaponNameList::None;
    chain = {.LastVictim = chain.LastVictim};
}

// The meter

void ComboManager::ManageComboMeter() {
    const float left = TimeLeft();
    // Setting the time of the last kill to 0 marks the countdown as finished, so the meter is
    // turned off once and not in every frame that follows.
    if (left <= NoTimeLeft && previousKillTime != 0) {
        TurnMeterOff();
        previousKillTime = 0;
    }
    if (ComboMeterSlider && ComboMeterSlider->Object().IsActive()) {
        // The slider shows the share of time that is left: 1 s out of 4 gives 0.25.
        ComboMeterSlider->SetValue(left > 0 ? left / MaxTimeBetweenKills : 0);
    }
}

void ComboManager::UpdateComboMeter(int comboMult, std::string_view weaponName) {
    if (!HasMeter()) return;
    if (DebugLog) Log::Info("Обновляю стату на экране.");
    // Also when this text is dropped: the one on show is then only a moment old.
    textIsForThisKill = true;
    // With a cooldown of 0.5 s, a text at 10.3 s is dropped after one at 10 s, and one at 10.6 s
    // is shown. With a cooldown of 0, a difference of -0.01 s would still count as too soon, which
    // is why the next line also tests the cooldown itself.
    const bool isTooSoon = Time::Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown;
    if (isTooSoon && ComboMeterUpdateCooldown > 0) return;  // a step's time can lie before the last frame's
    previousComboMeterUpdateTime = Time::Now();
    ShowMeter(false);  // so that the panel makes its entrance for every kill
    ShowMeter(true);
    ComboMeterText->SetText(fmt::format("X{} COMBO with {}", comboMult, weaponName));
}

void ComboManager::TurnMeterOff() {
    if (!HasMeter()) return;
    if (DebugLog) Log::Info("Обновляю стату на экране.");
    ShowMeter(false);
    previousComboMeterUpdateTime = Time::Now();
}

void ComboManager::WithdrawFromMeter() {
    // Hides the meter only if no text has been offered since the latest kill, so what disappears
    // belongs to an earlier one.
    if (HasMeter() && !textIsForThisKill) ShowMeter(false);
}

bool ComboManager::HasMeter() const {
    // All three parts or nothing: ShowMeter uses each of them unchecked, so its callers must ask
    // here first.
    return ComboPanel && ComboMeterText && ComboMeterSlider;
}

void ComboManager::ShowMeter(bool shown) {
    ComboPanel->SetActive(shown);
    ComboMeterText->Object().SetActive(shown);
    ComboMeterSlider->Object().SetActive(shown);
    // Emptied because UpdateComboMeter shows the panel again before it sets the new text.
    if (!shown) ComboMeterText->SetText({});
}

}  // namespace Game::Weapons
