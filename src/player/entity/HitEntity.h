#pragma once

#include "player/entity/CharacterStat.h"
#include "player/entity/Defence.h"
#include "player/entity/Faction.h"
#include "weapons/WeaponNameList.h"

namespace Game::Character {

class HitEntity;

/// One blow, shot, blast or fall.
struct Hit {
    DamageType Type = DamageType::Instant;
    Ref<HitEntity> Owner;  ///< the attacker, if there is one
    float Damage = 0;
    Vec3 Position;
    Vec3 Vector;                 ///< the direction in which it strikes
    float DefenceReduction = 0;  ///< armour piercing: taken off the share that is absorbed
    bool IsCritical = false;
};

/// Anything that can be hurt and can die. All damage enters through OnHit.
class HitEntity : public Component {
public:
    Game::Faction Faction = Faction::NoneFaction;
    Ref<Collider> MainCollider;
    std::string HitVisualEffect = "Hit_Effect/Blood";
    bool Immortal = false;  ///< hits are recorded, but change nothing
    float ExperienceForAKill = 100;
    Vec3 NpcShootVectorOffset;  ///< where others aim, along its own axes
    std::shared_ptr<CharacterStat> Health = std::make_shared<CharacterStat>("Health");
    std::shared_ptr<Character::Defence> Defence = std::make_shared<Character::Defence>();

    bool Dead = false;
    bool IsInWater = false;
    WeaponNameList KilledByAbillity = WeaponNameList::None;

    // The latest hit taken alive.
    Vec3 LastHitVector;
    float LastDamage = 0;  ///< after defence
    Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;

    // After every hit that is applied, in this order, and after the death that it causes.
    Event<Ref<HitEntity>> OnHitEvent;
    Event<float, Ref<HitEntity>> DamageEvent;
    /// Initialization drops its listeners.
    Event<> DiedEvent;
    Event<> ResurrectedEvent;

    static void Describe(Fields<HitEntity>& fields);

    /// From its position to where others aim, in the world.
    Vec3 NPCShootVectorOffset() const { return Object().ToWorldDirection(NpcShootVectorOffset); }
    Vec3 AimPoint() const { return Position() + NPCShootVectorOffset(); }
    bool IsDead() const { return Dead; }
    /// Before any defence.
    bool DeadByDamage(float damage) const { return damage >= Health->Current; }

    /// Begins a life.
    virtual void Initialization(bool setUpHealth = true);
    virtual void Resurrect();

    virtual void OnHit(const Hit& hit);
    /// An ordinary hit of twice its health, so immortality and defence apply.
    virtual void Die(Ref<HitEntity> lastHitOwner = nullptr);
    virtual void Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller() { OnDie(); }

protected:
    virtual void ProceedHit(const Hit& hit);
    virtual void OnDie();

private:
    // For scripts.
    void Hurt(float damage) { OnHit({.Damage = damage, .Position = AimPoint()}); }
    void Kill() { Die(); }
};

}  // namespace Game::Character
