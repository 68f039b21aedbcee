#pragma once

#include "foundation/Single.h"
#include "weapons/combos/ComboInfo.h"

namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Game::Weapons {

/// Counts the hero's kills in two chains: all that follow each other soon enough, and of those the latest run with one
/// weapon. Its object goes wherever he does, so that the effects of the buffs below it show on him.
class ComboManager final : public Component, public Single<ComboManager, IfMissing::Search> {
public:
    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;     ///< s
    bool AutoCalculateMaxTime = true;  ///< the emptier the streets, the more time there is
    float AutoCalculateMult = 1;
    Ref<SceneObject> ComboPanel;
    Ref<Label> ComboMeterText;
    Ref<Slider> ComboMeterSlider;            ///< the share of the time that is left
    float ComboMeterUpdateCooldown = 0.01f;  ///< s between two texts, at least

    // After each kill, in this order.
    Event<const ComboInfo&> OverallComboEvent;
    Event<const ComboInfo&> WeaponComboEvent;

    static void Describe(Fields<ComboManager>& fields);

    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    /// s in which the next kill still counts.
    float TimeLeft() const { return std::max(MaxTimeBetweenKills - KillingDellay(), 0.f); }
    /// s since the last kill.
    float KillingDellay() const { return Time::Now() - previousKillTime; }

    void ResetAllCombos();
    void ResetWeaponCombo() { Reset(weaponComboInfo); }
    void ResetOverallCombo() { Reset(overallComboInfo); }

    void UpdateComboMeter(int comboMult, std::string_view weaponName);
    void TurnMeterOff();
    /// For a listener that has nothing to say about a kill. It leaves another's text for that kill alone, whether
    /// that came before or is still to come.
    void WithdrawFromMeter();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPlayerDie(float) { ResetAllCombos(); }

    void ComboCount(HitEntity& enemy);
    void Reset(ComboInfo& chain);
    void ManageComboMeter();
    bool HasMeter() const;
    void ShowMeter(bool shown);

    ComboInfo overallComboInfo;
    ComboInfo weaponComboInfo;
    WeaponNameList previousWeapon = WeaponNameList::None;
    float previousKillTime = 0;  ///< s of game time; 0 once the meter has run out
    float previousComboMeterUpdateTime = 0;
    bool textIsForThisKill = false;
};

}  // namespace Game::Weapons
