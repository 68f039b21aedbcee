#pragma once

#include "weapons/combos/ComboEffects.h"

namespace Game::Weapons {

/// Follows one chain of kills, puts it on the meter, and starts the buffs that its length has earned.
class SpecialWeaponComboController final : public Component {
public:
    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 0;  ///< it fires at this length of the chain, and at every kill after it
        std::vector<Ref<BaseComboEffect>> ComboEffects;

        static void Describe(Fields<ComboEffectTrigger>& fields);
    };

    bool DebugLog = false;
    bool WeaponDependent = true;  ///< it follows the kills of its weapon, instead of all kills
    Ref<Weapon> LinkedWeapon;     ///< by default the one on its object

    static void Describe(Fields<SpecialWeaponComboController>& fields);

    void StopAllEffects();
    /// For that many seconds, after which the weapon's chain begins again.
    void DisallowCombo(float cooldown);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCombo(const ComboInfo& comboInfo);
    void OnPlayerDie(float) { StopAllEffects(); }
    void OnPlayerEnterVehicle(bool) { StopAllEffects(); }

    std::string NameFor(WeaponNameList killer) const;

    std::vector<ComboEffectTrigger> comboEffectTriggers;
    bool comboAllowed = true;
    float stopCDTime = 0;  ///< s of game time at which a block ends; 0 for none
};

}  // namespace Game::Weapons
