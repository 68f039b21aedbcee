/*
 * Carries a hit from OnHit through defence to health and, at 0, to death. ProceedHit records the
 * hit first, so that OnDie and the listeners find its owner and type. Dead is the latch between
 * lives: it turns away further hits until Resurrect or Initialization opens it and registers the
 * entity again.
 */
#include "player/entity/HitEntity.h"

#include "missions/events/GameEventManager.h"
#include "npc/registry/EntityManager.h"
#include "platform/physics/Collider.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Character {

void HitEntity::Describe(Fields<HitEntity>& fields) {
    fields.Add("Faction", &HitEntity::Faction);
    fields.Add("MainCollider", &HitEntity::MainCollider);
    fields.Add("HitVisualEffect", &HitEntity::HitVisualEffect);
    fields.Add("Immortal", &HitEntity::Immortal);
    fields.Add("ExperienceForAKill", &HitEntity::ExperienceForAKill);
    fields.Add("NpcShootVectorOffset", &HitEntity::NpcShootVectorOffset);
    fields.Add("Health", &HitEntity::Health);
    fields.Add("Defence", &HitEntity::Defence);
    fields.Watch("Dead", &HitEntity::Dead);
    fields.Watch("IsInWater", &HitEntity::IsInWater);
    fields.Watch("LastDamage", &HitEntity::LastDamage);
    fields.Watch("LastDamageType", &HitEntity::LastDamageType);
    fields.Watch("LastHitOwner", &HitEntity::LastHitOwner);
    fields.Method("Hurt", &HitEntity::Hurt);
    fields.Method("Die", &HitEntity::Kill);
    fields.Method("Resurrect", &HitEntity::Resurrect);
}

void HitEntity::Initialization(bool setUpHealth) {
    // Whoever wants to hear of the death must subscribe after this call.
    DiedEvent.Clear();
    Dead = false;
    if (setUpHealth) Health->Setup();
    EntityManager::Instance()->Register(*this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::Resurrect() {
    // On the living this does nothing, not even refill the health.
    if (!Dead) return;
    Health->Setup();
    Dead = false;
    EntityManager::Instance()->Register(*this);
    ResurrectedEvent();
}

void HitEntity::OnHit(const Hit& hit) {
    // The effect below does not depend on the outcome, so a dead or immortal body still shows it.
    ProceedHit(hit);
    // Drowning, thin air and a plain death strike nowhere, and must not bleed at the world's origin.
    if (hit.Position == Zero) return;
    if (const auto effects = Effects::VisualEffectsManager::Instance()) {
        effects->EmitHitEffect(HitVisualEffect, hit.Position, hit.Vector, hit.IsCritical);
    }
}

void HitEntity::Die(Ref<HitEntity> lastHitOwner) {
    // Twice the health kills through a defence of up to one half. At 100 health and a defence of
    // 0.6, 80 of the 200 get through and 20 health remains.
    OnHit({.Owner = lastHitOwner, .Damage = Health->Current * 2});
}

bool HitEntity::OnHealthPickUp(float hp) {
    // Change clamps, so a large pickup stops at Max. The result is false whether or not it healed.
    if (!Dead && Health->Max > Health->Current) Health->Change(hp);
    return false;
}

void HitEntity::ProceedHit(const Hit& hit) {
    if (Dead) return;
    // Piercing can cancel the defence but not add damage. A hit of 100 against 0.5 with a
    // reduction of 0.2 absorbs 0.3 and does 70. A share of 1.5 gives -50, which heals.
    const float absorbed = std::max(Defence->GetValue(hit.Type) - hit.DefenceReduction, 0.f);
    const float damage = hit.Damage - absorbed * hit.Damage;
    LastHitOwner = hit.Owner;
    LastHitVector = hit.Vector;
    LastDamage = damage;
    LastDamageType = hit.Type;
    if (Immortal) return;

    Health->Change(-damage);
    if (Health->Current <= 0) OnDie();
    OnHitEvent(hit.Owner);
    DamageEvent(damage, hit.Owner);
}

void HitEntity::OnDie() {
    // OnDieEventCaller also leads here, and a second call must not announce the death twice.
    if (std::exchange(Dead, true)) return;
    EntityManager::Instance()->OnDeath(*this);
    DiedEvent();
    GameEventManager::Instance()->Event().NpcKilledEvent(Position(), Faction, *this, LastHitOwner);
}

}  // namespace Game::Character
