/*
 * Supplies what weapons share: the description of their fields, defaults for values left at 0, the
 * owner, the cooldown and the sounds. A subclass writes lastAttackTime when it attacks, and
 * IsOnCooldown measures from it. Init settles the owner before an override goes on to use it.
 */
#include "weapons/Weapon.h"

#include "city/audio/PointSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/flat/Sprite.h"
#include "player/entity/HitEntity.h"
#include "weapons/GameCamera.h"
#include "weapons/WholeBody.h"

namespace Game::Weapons {
namespace {

constexpr float MeleeReach = 1;  ///< m

}  // namespace

void Weapon::Describe(Fields<Weapon>& fields) {
    fields.Add("Name", &Weapon::Name);
    fields.Add("Archetype", &Weapon::Archetype);
    fields.Add("Type", &Weapon::Type);
    fields.Add("AmmoType", &Weapon::AmmoType);
    fields.Add("WeaponNameInList", &Weapon::WeaponNameInList);
    fields.Add("AttackDistance", &Weapon::AttackDistance, AtLeast(0));
    fields.Add("Damage", &Weapon::Damage);
    fields.Add("WeaponDamageType", &Weapon::WeaponDamageType);
    fields.Add("DefenceIgnorence", &Weapon::DefenceIgnorence);
    fields.Add("AttackDelay", &Weapon::AttackDelay, AtLeast(0));
    fields.Add("SoundAttack", &Weapon::SoundAttack);
    fields.Add("SoundHit", &Weapon::SoundHit);
    fields.Add("image", &Weapon::image);
    fields.Add("WeaponObjects", &Weapon::WeaponObjects);
    fields.Add("AimOffset", &Weapon::AimOffset);
    fields.Watch("WeaponOwner", &Weapon::weaponOwner);
    fields.Watch("IsOnCooldown", &Weapon::IsOnCooldown);
}

void Weapon::OnStart() {
    // The default depends on Archetype, and a weapon whose Archetype is None keeps its 0.
    if (AttackDistance <= 0 && Archetype != WeaponArchetype::None) {
        AttackDistance = Archetype == WeaponArchetype::Melee ? MeleeReach : GameCamera()->FarClip;
    }
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

bool Weapon::IsOnCooldown() const {
    // With a delay of 0.5 and an attack at 10.0, it is still true at 10.3 and false from 10.5 on.
    return Time::Now() - lastAttackTime < AttackDelay;
}

void Weapon::Init(Ref<HitEntity> incOwner) {
    weaponOwner = WholeBodyOf(incOwner);
}

void Weapon::Init() {
    // Goes through the virtual overload, so a subclass's own Init runs as well.
    Init(GetInParents<HitEntity>());
}

void Weapon::PlaySound(Ref<AudioSource> audioSource, const Asset<AudioClip>& audioClip) {
    if (audioSource && audioClip) audioSource->PlayOnce(audioClip);
}

void Weapon::PlayHitSound(Vec3 hitPosition) const {
    // Played at the point struck, which may be far from the weapon, and so not through the
    // holder's AudioSource.
    if (SoundHit) PointSoundManager::Instance()->Play3DSoundOnPoint(hitPosition, SoundHit);
}

}  // namespace Game::Weapons
