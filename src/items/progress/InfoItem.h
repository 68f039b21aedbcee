#pragma once

#include "foundation/Game.h"

namespace Game {

/// One of the player's values, kept within its limits.
class InfoItem {
public:
    static constexpr int UniversalMaxValue = 1'000'000;

    struct Rules {
        int StartValue = 0;
        int MinValue = 0;
        int MaxValue = UniversalMaxValue;
        float VipMultipler = 1;  ///< percent added for each VIP level
        int ChangeToSave = 1;    ///< a smaller change waits for a pause, a quit or a change of scene
    };

    InfoItem() = default;
    explicit InfoItem(const Rules& rules)
        : rules(rules), currentValue(rules.StartValue), lastSavedValue(rules.StartValue) {}

    int Value() const { return currentValue; }
    void SetValue(std::int64_t value) {
        lastValueChange = ClampToInt(value - currentValue);
        currentValue = Clamp(ClampToInt(value), rules.MinValue, rules.MaxValue);
    }
    void ChangeCurrentValue(int amount) { SetValue(std::int64_t{currentValue} + amount); }

    /// As it was asked for, before the limits cut it.
    int GetLastValueChange() const { return lastValueChange; }
    int GetMaxValue() const { return rules.MaxValue; }
    bool IsReachedMaximumValue() const { return currentValue == rules.MaxValue; }

    int CalculateAmountWithVipBonus(int amount, int vipLevel) const {
        return TruncateToInt(double{rules.VipMultipler} * vipLevel * amount / 100 + amount);
    }

    bool AvaibleToSave() const { return std::abs(std::int64_t{currentValue} - lastSavedValue) >= rules.ChangeToSave; }
    void OnValueSave() { lastSavedValue = currentValue; }

private:
    Rules rules;
    int currentValue = 0;
    int lastSavedValue = 0;
    int lastValueChange = 0;
};

}  // namespace Game
