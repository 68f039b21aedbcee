/*
 * Runs melee attacks as timed windows in which a damage trigger hurts. GetMeleeAttackState picks
 * an attack for the animation, and MeleeAttack, given that state's number, schedules the opening
 * and closing of its trigger. The player's attack speed shortens both the windows and the delay
 * between attacks.
 */
#include "weapons/MeleeWeapon.h"

#include "items/progress/StatsManager.h"
#include "npc/registry/EntityManager.h"
#include "player/body/Player.h"
#include "weapons/melee/MeleeDamageTrigger.h"

namespace Game::Weapons {
namespace {

constexpr float WindUpShare = 0.2f;  ///< of an animation, before it hurts

}  // namespace

void MeleeWeapon::MeleeAnim::Describe(Fields<MeleeAnim>& fields) {
    fields.Add("AnimationState", &MeleeAnim::AnimationState);
    fields.Add("DamageTrigger", &MeleeAnim::DamageTrigger);
    fields.Add("AnimationLength", &MeleeAnim::AnimationLength);
}

void MeleeWeapon::Describe(Fields<MeleeWeapon>& fields) {
    fields.Extends<Weapon>();
    fields.Add("MeleeType", &MeleeWeapon::MeleeType);
    fields.Add("MeleeAnimations", &MeleeWeapon::MeleeAnimations);
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    // Cooldown is asked first, so a weapon without attacks also answers Idle during it. The check
    // for an empty list must come before the random pick.
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    return Random.Pick(MeleeAnimations).AnimationState;
}

void MeleeWeapon::OnStart() {
    Weapon::OnStart();
    Archetype = WeaponArchetype::Melee;
    InitUpgrades();
}

void MeleeWeapon::Init() {
    Weapon::Init();
    DeactivateDamageTriggers();
}

void MeleeWeapon::InitUpgrades() {
    // Saved before UpdateDelay first overwrites AttackDelay.
    baseDelay = AttackDelay;
    for (const MeleeAnim& attack : MeleeAnimations) attack.DamageTrigger->Init(*this);
    if (const Ref<Player> player = WeaponOwner().As<Player>())
        UpdateDelay(player->stats->GetPlayerStat(StatsList::MeleeWeaponAttackSpeed));
}

void MeleeWeapon::UpdateStats(const Player& player) {
    const float speed = player.stats->GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    if (speed > meleeWeaponPlayerAttackSpeed) UpdateDelay(speed);
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    if (baseDelay <= 0 || attackSpeed <= 0) return;
    meleeWeaponPlayerAttackSpeed = attackSpeed;
    // Divided from the base and not from the current delay, so rises in speed do not compound: a
    // base of 1.2 gives 0.8 at speed 1.5, then 0.6 at speed 2.
    AttackDelay = baseDelay / attackSpeed;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!IsLive()) return;
    for (const MeleeAnim& attack : MeleeAnimations) {
        if (static_cast<int>(attack.AnimationState) != attackState) continue;
        lastAttackTime = Time::Now();
        // An animation of 1 s at speed 2 lasts 0.5 s, so its trigger opens at 0.1 s and closes at
        // 0.5 s.
        const float length = attack.AnimationLength / meleeWeaponPlayerAttackSpeed;
        Run(TriggerController(attack.DamageTrigger, WindUpShare * length, true));
        Run(TriggerController(attack.DamageTrigger, length, false));
        if (PerformAttackEvent) PerformAttackEvent(*this);
    }
    // Sounded even when no attack matched the state.
    HitAlarm();
}

Routine MeleeWeapon::TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status) {
    co_await Seconds(timer);
    trigger->SetAttackStatus(status);
}

void MeleeWeapon::DeactivateDamageTriggers() {
    // Pending openings are cancelled before the triggers are shut; otherwise one could still open
    // a trigger after this.
    StopRoutines();
    for (const MeleeAnim& attack : MeleeAnimations)
        if (attack.DamageTrigger) attack.DamageTrigger->SetAttackStatus(false);
}

void MeleeWeapon::HitAlarm() {
    // Only a player's swing raises the alarm.
    if (WeaponOwner().As<Player>())
        EntityManager::Instance()->OverallAlarm(WeaponOwner(), nullptr, Position(), AlarmRange);
}

}  // namespace Game::Weapons
