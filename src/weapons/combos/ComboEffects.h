#pragma once

#include "player/entity/Defence.h"
#include "weapons/combos/BaseBuff.h"
#include "weapons/combos/ComboInfo.h"

namespace Game::Character {
class AnimationController;
class Player;
}  // namespace Game::Character

// What a chain of kills can earn. Those that change the hero keep hold of him from their first stack to their end, so
// that what they undo is undone on the same hero, even if he is swapped meanwhile.
namespace Game::Weapons {

class Weapon;

/// A buff that a chain of kills starts.
class BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;  ///< it stacks on from the length of the chain
    bool IsFinisher = false;        ///< it ends its controller's other buffs, and blocks new ones while it lasts

    static void Describe(Fields<BaseComboEffect>& fields);

    virtual void StartEffect(const ComboInfo& comboInfo);
};

/// Only a visual effect.
class EnrageCombo final : public BaseComboEffect {};

/// Strengthens the weapon of the controller on its object.
class DamageBurstCombo final : public BaseComboEffect {
public:
    float DamagePercentPerStack = 10;

    static void Describe(Fields<DamageBurstCombo>& fields);

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    Ref<Weapon> linkedWeapon;
    float originalDamage = 0;
};

class DefenceBurstCombo final : public BaseComboEffect {
public:
    Defence DefencePerStack;

    static void Describe(Fields<DefenceBurstCombo>& fields);

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    Ref<Player> player;
    std::shared_ptr<Defence> originalDefence;
};

class SpeedBurstCombo final : public BaseComboEffect {
public:
    float SpeedPercentPerStack = 10;

    static void Describe(Fields<SpeedBurstCombo>& fields);

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void ScaleSpeeds(float factor);

    Ref<AnimationController> animationController;
    Vec2 originalSpeedMults;
    float originalAirSpeed = 0;
};

/// Keeps the hero on his feet.
class ImuneToFallCombo final : public BaseComboEffect {
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;

    static void Describe(Fields<ImuneToFallCombo>& fields);

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void Hold(bool hold);

    Ref<Player> player;
    int holds = 0;
};

/// Adds a share of the victim's experience at once, and is never active.
class ExperienceBurstCombo final : public BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

    static void Describe(Fields<ExperienceBurstCombo>& fields);

    void StartEffect(const ComboInfo& comboInfo) override;
};

/// Gives back a share of the hero's full health at once, and is never active.
class HPRegenCombo final : public BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

    static void Describe(Fields<HPRegenCombo>& fields);

    void StartEffect(const ComboInfo& comboInfo) override;
};

}  // namespace Game::Weapons
