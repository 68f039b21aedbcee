/*
 * Turns the kills that ComboManager reports into buffs. At the start it subscribes to one of the
 * manager's two chains; after that each kill reaches OnCombo, which either withdraws from the
 * meter or writes its text there and starts the effects that the chain has reached. A finisher
 * blocks further combos through stopCDTime, and OnFrame ends that block and resets the weapon's
 * chain. The hero's death, or a change in or out of a vehicle, stops the effects but does not
 * touch the block.
 */
#include "weapons/combos/SpecialWeaponComboController.h"

#include "player/body/Player.h"
#include "player/death/PlayerDieManager.h"
#include "player/manager/PlayerManager.h"
#include "weapons/Weapon.h"
#include "weapons/combos/ComboManager.h"

namespace Game::Weapons {

void SpecialWeaponComboController::ComboEffectTrigger::Describe(Fields<ComboEffectTrigger>& fields) {
    fields.Add("ComboTriggerMultiplier", &ComboEffectTrigger::ComboTriggerMultiplier);
    fields.Add("ComboEffects", &ComboEffectTrigger::ComboEffects);
}

void SpecialWeaponComboController::Describe(Fields<SpecialWeaponComboController>& fields) {
    fields.Add("DebugLog", &SpecialWeaponComboController::DebugLog);
    fields.Add("WeaponDependent", &SpecialWeaponComboController::WeaponDependent);
    fields.Add("LinkedWeapon", &SpecialWeaponComboController::LinkedWeapon);
    fields.Add("comboEffectTriggers", &SpecialWeaponComboController::comboEffectTriggers);
    fields.Watch("comboAllowed", &SpecialWeaponComboController::comboAllowed);
    fields.Method("DisallowCombo", &SpecialWeaponComboController::DisallowCombo);
}

void SpecialWeaponComboController::OnStart() {
    if (const auto manager = ComboManager::Instance()) {
        // The choice is made once: a later change of WeaponDependent does not move the
        // subscription.
        auto& chainEvent = WeaponDependent ? manager->WeaponComboEvent : manager->OverallComboEvent;
        chainEvent.Add(this, &SpecialWeaponComboController::OnCombo);
    }
    if (WeaponDependent && !LinkedWeapon) LinkedWeapon = Get<Weapon>();
    if (WeaponDependent && !LinkedWeapon) {
        // stopCDTime stays 0 here, so OnFrame does not lift this block.
        comboAllowed = false;
        if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }
    if (const auto deaths = PlayerDieManager::Instance()) {
        deaths->PlayerDiedEvent.Add(this, &SpecialWeaponComboController::OnPlayerDie);
    }
    const Ref<PlayerManager> players = PlayerManager::IfAny();
    if (const Ref<Character::Player> hero = players ? players->Player() : nullptr) {
        hero->PlayerGetInOutVehicleEvent.Add(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
    }
}

void SpecialWeaponComboController::OnFrame() {
    if (stopCDTime == 0 || Time::Now() < stopCDTime) return;
    // Back to 0, so that the chain is reset once for a block and not in every later frame.
    stopCDTime = 0;
    comboAllowed = true;
    if (const auto manager = ComboManager::Instance()) {
        manager->ResetWeaponCombo();
        manager->TurnMeterOff();
    }
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& comboInfo) {
    ComboManager& manager = *ComboManager::Instance();
    const bool isItsWeapon = LinkedWeapon && LinkedWeapon->WeaponNameInList == comboInfo.WeaponNameInList;
    // A missing LinkedWeapon fails this test too, which lets NameFor use it unchecked.
    if (!comboAllowed || (WeaponDependent && !isItsWeapon)) {
        manager.WithdrawFromMeter();
        return;
    }
    if (DebugLog) Log::Info("X{} COMBO with {}!", comboInfo.ComboMultiplier, EnumName(comboInfo.WeaponNameInList));
    manager.UpdateComboMeter(comboInfo.ComboMultiplier, NameFor(comboInfo.WeaponNameInList));

    for (const auto& [length, effects] : comboEffectTriggers) {
        // Shorter triggers fire along with the longest: with lengths 3 and 5, a chain of 4 starts
        // the first, and a chain of 6 starts both.
        if (length > comboInfo.ComboMultiplier) continue;
        for (const Ref<BaseComboEffect>& effect : effects) {
            if (effect->IsFinisher) {
                // This must come before StartEffect, or the finisher would be stopped as well.
                // Effects started earlier in this pass end here, while those further on in the
                // lists still start, so their order matters.
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(comboInfo);
        }
    }
}

std::string SpecialWeaponComboController::NameFor(WeaponNameList killer) const {
    // The overall chain may have been made by anything, and says only what that was.
    if (!WeaponDependent) return EnumName(killer);
    return LinkedWeapon->Name.empty() ? EnumName(LinkedWeapon->WeaponNameInList) : LinkedWeapon->Name;
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) effect->StopEffect();
    }
}

// A new call replaces the end of a running block, even by an earlier one. Called at 100 s with 8,
// it holds until the first frame at 108 s or later.
void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    stopCDTime = Time::Now() + cooldown;
    comboAllowed = false;
}

}  // namespace Game::Weapons
