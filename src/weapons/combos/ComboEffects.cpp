/*
 * Turns the state of a kill chain into rewards of two kinds. The lasting ones pass through
 * BaseBuff, which counts the stack and calls AddStackEffect; on the first stack this notes the
 * target and its original values, and ClearStacksEffects puts them back and forgets the target.
 * Experience and health are paid out at once by overriding StartEffect, which bypasses the stacks
 * and the clock of BaseBuff altogether.
 */
#include "weapons/combos/ComboEffects.h"

#include "foundation/GameManager.h"
#include "items/progress/LevelManager.h"
#include "player/body/Player.h"
#include "player/locomotion/AnimationController.h"
#include "player/manager/PlayerManager.h"
#include "weapons/Weapon.h"
#include "weapons/combos/SpecialWeaponComboController.h"

namespace Game::Weapons {
namespace {

// Stacks add up and do not compound: a value of 50 at 10 percent per stack gives 55, 60 and 65 for
// one, two and three stacks.
float Raised(float value, float percentPerStack, int stacks) {
    return value + percentPerStack * value * static_cast<float>(stacks) / 100;
}

// The share grows with each kill of the chain up to a ceiling: at 0.05 per kill a chain of 4 gives
// 0.2, and with a ceiling of 0.5 it stops growing at 10 kills.
float ShareFor(const ComboInfo& chain, float perKill, float most) {
    return std::min(most, perKill * static_cast<float>(chain.ComboMultiplier));
}

}  // namespace

void BaseComboEffect::Describe(Fields<BaseComboEffect>& fields) {
    fields.Extends<BaseBuff>();
    fields.Add("MultAsStackCount", &BaseComboEffect::MultAsStackCount);
    fields.Add("IsFinisher", &BaseComboEffect::IsFinisher);
}

void BaseComboEffect::StartEffect(const ComboInfo& comboInfo) {
    // Has to precede the base call, which adds this start's own stack: below MaxStacks, a chain of
    // 3 makes the change for 4 stacks.
    if (MultAsStackCount) currStacks = comboInfo.ComboMultiplier;
    BaseBuff::StartEffect();
}

// Damage

void DamageBurstCombo::Describe(Fields<DamageBurstCombo>& fields) {
    fields.Extends<BaseComboEffect>();
    fields.Add("DamagePercentPerStack", &DamageBurstCombo::DamagePercentPerStack);
}

void DamageBurstCombo::AddStackEffect() {
    // The original is read only while no weapon is held; a later stack would read damage that is
    // already raised. The controller must have its LinkedWeapon by the first stack.
    if (!linkedWeapon) {
        linkedWeapon = Require<SpecialWeaponComboController>().LinkedWeapon;
        originalDamage = linkedWeapon->Damage;
    }
    linkedWeapon->Damage = Raised(originalDamage, DamagePercentPerStack, currStacks);
}

void DamageBurstCombo::ClearStacksEffects() {
    // Nothing is held if no stack was ever added, for instance with a MaxStacks of 0.
    if (linkedWeapon) linkedWeapon->Damage = originalDamage;
    linkedWeapon = nullptr;
}

// Defence

void DefenceBurstCombo::Describe(Fields<DefenceBurstCombo>& fields) {
    fields.Extends<BaseComboEffect>();
    fields.Add("DefencePerStack", &DefenceBurstCombo::DefencePerStack);
}

void DefenceBurstCombo::AddStackEffect() {
    if (!player) {
        player = PlayerManager::Instance()->Player();
        originalDefence = player->Defence;
    }
    // A new object for each stack, because originalDefence shares the hero's own one: changing
    // that in place would change the kept original too.
    player->Defence = std::make_shared<Defence>(*originalDefence + DefencePerStack * static_cast<float>(currStacks));
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (player) player->Defence = originalDefence;
    player = nullptr;
}

// Speed

void SpeedBurstCombo::Describe(Fields<SpeedBurstCombo>& fields) {
    fields.Extends<BaseComboEffect>();
    fields.Add("SpeedPercentPerStack", &SpeedBurstCombo::SpeedPercentPerStack);
}

void SpeedBurstCombo::AddStackEffect() {
    if (!animationController) {
        animationController = PlayerManager::Instance()->AnimationController();
        originalSpeedMults = animationController->SpeedMults();
        originalAirSpeed = animationController->airSpeed;
    }
    // Raising 1 gives a bare factor, 1.2 for two stacks of 10 percent, which then scales ground
    // and air speed alike.
    ScaleSpeeds(Raised(1, SpeedPercentPerStack, currStacks));
}

void SpeedBurstCombo::ClearStacksEffects() {
    // A factor of 1 writes the original speeds back.
    if (animationController) ScaleSpeeds(1);
    animationController = nullptr;
}

void SpeedBurstCombo::ScaleSpeeds(float factor) {
    animationController->SetSpeedMults(originalSpeedMults * factor);
    animationController->airSpeed = originalAirSpeed * factor;
}

// Footing

void ImuneToFallCombo::Describe(Fields<ImuneToFallCombo>& fields) {
    fields.Extends<BaseComboEffect>();
    fields.Add("CollisionInvul", &ImuneToFallCombo::CollisionInvul);
    fields.Add("ExplosionInvul", &ImuneToFallCombo::ExplosionInvul);
}

void ImuneToFallCombo::AddStackEffect() {
    if (!player) {
        player = PlayerManager::Instance()->Player();
        holds = 0;
    }
    Hold(true);
}

void ImuneToFallCombo::ClearStacksEffects() {
    while (player && holds > 0) Hold(false);
    player = nullptr;
}

// Each stack takes one hold, and the end of the buff releases as many as were taken. The two flags
// are read both times, so they must not change while the buff is active, or taking and releasing
// would not match.
void ImuneToFallCombo::Hold(bool hold) {
    if (CollisionInvul) player->SetRDCollInvul(hold);
    if (ExplosionInvul) player->SetRDExpInvul(hold);
    holds += hold ? 1 : -1;
}

// Experience and health

void ExperienceBurstCombo::Describe(Fields<ExperienceBurstCombo>& fields) {
    fields.Extends<BaseComboEffect>();
    fields.Add("PerKillExpMult", &ExperienceBurstCombo::PerKillExpMult);
    fields.Add("MaxAdditionalExpMult", &ExperienceBurstCombo::MaxAdditionalExpMult);
}

void ExperienceBurstCombo::StartEffect(const ComboInfo& comboInfo) {
    // Without a victim there is no experience to take a share of.
    if (!comboInfo.LastVictim) return;
    const float share = ShareFor(comboInfo, PerKillExpMult, MaxAdditionalExpMult);
    // The fraction is dropped: a share of 0.15 of 50 points is 7.5 and adds 7.
    const int amount = TruncateToInt(share * comboInfo.LastVictim->ExperienceForAKill);
    LevelManager::Instance()->AddExperience(amount);
    if (DebugLog && GameManager::ShowDebugs) Log::Info("The combo adds {} experience", amount);
}

void HPRegenCombo::Describe(Fields<HPRegenCombo>& fields) {
    fields.Extends<BaseComboEffect>();
    fields.Add("PerKillHPRegen", &HPRegenCombo::PerKillHPRegen);
    fields.Add("MaxAdditionalHPRegen", &HPRegenCombo::MaxAdditionalHPRegen);
}

void HPRegenCombo::StartEffect(const ComboInfo& comboInfo) {
    Player& hero = *PlayerManager::Instance()->Player();
    if (hero.Dead) return;  // a rocket of his may land after him
    // The share is of full health, not of what is left: a chain of 4 at 0.05 per kill gives 40 to
    // a hero whose maximum is 200.
    const float amount = ShareFor(comboInfo, PerKillHPRegen, MaxAdditionalHPRegen) * hero.Health->Max;
    hero.AddHealth(amount);
    if (DebugLog) Log::Info("The combo adds {} health", amount);
}

}  // namespace Game::Weapons
