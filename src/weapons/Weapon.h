#pragma once

#include "player/entity/Defence.h"
#include "weapons/WeaponNameList.h"
#include "weapons/WeaponTypes.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Sprite;
}  // namespace Platform

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

class Weapon;

/// A hit that a weapon has landed, for its holder to turn into damage.
struct WeaponHit {
    Ref<Weapon> Source;
    Ref<HitEntity> Owner;
    Ref<HitEntity> Victim;
    Vec3 Position;
    Vec3 Vector;  ///< the direction in which it strikes
    float DefenceReduction = 0;
};

/// The base of every weapon, in a hand or on a vehicle. It does no damage itself: it reports its hits to whoever has
/// written a callback into it, and without one it hurts nobody.
class Weapon : public Component {
public:
    std::string Name;  ///< as the player reads it
    WeaponArchetype Archetype = WeaponArchetype::None;
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    /// m; 0 for as far as the camera sees, or an arm's length. A melee weapon's is from the centre of whoever swings it
    /// to the centre of one its blows meet without passing through him: a fighter closes in that far and no nearer.
    float AttackDistance = 0;
    float Damage = 0;  ///< of one hit, before multipliers and defences; 0 for 1
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;  ///< armour piercing
    float AttackDelay = 0;       ///< s between attacks, at least; 0 for 1
    Asset<AudioClip> SoundAttack;
    Asset<AudioClip> SoundHit;
    Asset<Sprite> image;                          ///< on the HUD and in the slots
    std::vector<Ref<SceneObject>> WeaponObjects;  ///< its visible parts
    Vec2 AimOffset;                               ///< corrects the holder's aiming pose

    Callback<Weapon&> PerformAttackEvent;
    Callback<const WeaponHit&> InflictDamageEvent;

    static void Describe(Fields<Weapon>& fields);

    /// In whose name it attacks.
    Ref<HitEntity> WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(Ref<HitEntity> newOwner) { weaponOwner = newOwner; }
    bool IsOnCooldown() const;

    /// It is taken in hand.
    virtual void Init(Ref<HitEntity> incOwner);
    /// By the nearest entity on its object or above.
    virtual void Init();
    /// It is put away.
    virtual void DeInit() {}

    /// At the crosshair.
    virtual void Attack(HitEntity& owner) = 0;
    virtual void Attack(HitEntity& owner, Vec3 direction) = 0;
    virtual void Attack(HitEntity& owner, HitEntity& victim) = 0;
    virtual void ResetVisualEffects() {}

    /// Either may be none.
    static void PlaySound(Ref<AudioSource> audioSource, const Asset<AudioClip>& audioClip);
    void PlayAttackSound(Ref<AudioSource> audioSource) const { PlaySound(audioSource, SoundAttack); }
    void PlayHitSound(Vec3 hitPosition) const;

protected:
    /// Fills in what the template left at 0. An override calls it first.
    void OnStart() override;

    float lastAttackTime = 0;  ///< s of game time

private:
    Ref<HitEntity> weaponOwner;
};

}  // namespace Game::Weapons
