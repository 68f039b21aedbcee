// A gun's shots. RangedWeapon.Ammo.cpp has what they are paid with.

#include "weapons/RangedWeapon.h"

#include "items/progress/StatsManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/registry/EntityManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/body/Player.h"
#include "weapons/WholeBody.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Weapons {

using Effects::VisualEffectsManager;

namespace {

/// Where a shot strikes scenery. An entity has a hit effect of its own.
constexpr std::string_view SceneryHitEffect = "Hit_Effect/Sparks";

}  // namespace

void RangedWeapon::Describe(Fields<RangedWeapon>& fields) {
    // Brings in the fields that Weapon describes, so they are not repeated below.
    fields.Extends<Weapon>();
    fields.Add("RangedWeaponType", &RangedWeapon::RangedWeaponType);
    fields.Add("BigGun", &RangedWeapon::BigGun);
    fields.Add("TracerType", &RangedWeapon::TracerType);
    fields.Add("MuzzleFireType", &RangedWeapon::MuzzleFireType);
    fields.Add("LinedTracer", &RangedWeapon::LinedTracer);
    fields.Add("RechargeSound", &RangedWeapon::RechargeSound);
    fields.Add("ShotgunBulletsCount", &RangedWeapon::ShotgunBulletsCount, AtLeast(0));
    fields.Add("RechargeDelay", &RangedWeapon::RechargeDelay, AtLeast(0));
    fields.Add("ScatterAngle", &RangedWeapon::ScatterAngle, AtLeast(0));
    fields.Add("FireKickPower", &RangedWeapon::FireKickPower);
    fields.Add("IsFiniteAmmo", &RangedWeapon::IsFiniteAmmo);
    fields.Add("ShootAlarmRange", &RangedWeapon::ShootAlarmRange);
    fields.Add("Muzzle", &RangedWeapon::Muzzle);
    fields.Add("IgnoreMuzzleDirection", &RangedWeapon::IgnoreMuzzleDirection);
    fields.Add("RangedFireDistanceNPC", &RangedWeapon::RangedFireDistanceNPC);
    // At least 1, because a cartridge with no room would still be empty after every reload.
    fields.Add("AmmoCartridgeCapacity", &RangedWeapon::AmmoCartridgeCapacity, AtLeast(1));
    fields.Add("AmmoOutOfCartridgeCount", &RangedWeapon::AmmoOutOfCartridgeCount, AtLeast(0));
    fields.Add("EnergyCost", &RangedWeapon::EnergyCost, AtLeast(0));
    fields.Watch("IsRecharging", &RangedWeapon::IsRecharging);
    fields.Watch("ammoInCartridgeCount", &RangedWeapon::ammoInCartridgeCount);
    fields.Watch("AmmoCount", &RangedWeapon::AmmoCount);
    // Init is overloaded, and the cast picks the version without arguments.
    fields.Method("Init", static_cast<void (RangedWeapon::*)()>(&Weapon::Init));
    fields.Method("Discharge", &RangedWeapon::Discharge);
}

void RangedWeapon::OnStart() {
    Weapon::OnStart();
    if (!Muzzle) Muzzle = Object().FindChild(MuzzleName);
    if (!Muzzle) Log::Warning("Can't find Muzzle");
    Archetype = WeaponArchetype::Ranged;
    // A gun with no parts listed counts as its own single visible part.
    if (WeaponObjects.empty()) WeaponObjects = {Object()};
}

void RangedWeapon::Init(Ref<HitEntity> incOwner) {
    Weapon::Init(incOwner);
    // This must come before the lines below: the container, and whether the cartridge counts as
    // empty, both depend on whether the owner is the player. For anyone else it is null, and the
    // gun keeps its own reserve.
    player = WeaponOwner().As<Player>();
    const Ref<AmmoManager> ammo = player ? AmmoManager::Instance() : nullptr;
    AmmoContainer = ammo ? ammo->GetContainer(AmmoType) : nullptr;
    if (IsCartridgeEmpty()) RechargeFinish();
    // PlayVisualEffects and OnShootAlarm dereference customMuzzle unchecked, so a gun without a
    // muzzle falls back to its own object.
    customMuzzle = Muzzle ? Muzzle : Ref<SceneObject>(Object());
}

void RangedWeapon::DeInit() {
    // Dropped first, so that the gun no longer reports to a holder who has put it away.
    AmmoChangedEvent = nullptr;
    RechargeStartedEvent = nullptr;
    // The reload has to stop before the cartridge is emptied, or it would later fill the cartridge
    // of a gun that is put away.
    CancelRecharge();
    Discharge();
}

void RangedWeapon::OnFrame() {
    // FindHindrance renews LastGetStateTime at each query. After a query at 10.0 s the model still
    // shows at 10.8 and is hidden at 11.2. During a reload it is left alone, as RechargeStart has
    // shown it.
    if (BigGun && !IsRecharging) ShowWeaponObjects(Time::Now() - LastGetStateTime <= TimeToDisableBigGunModel);
}

void RangedWeapon::ShowWeaponObjects(bool shown) {
    for (const Ref<SceneObject>& part : WeaponObjects) part->SetActive(shown);
}

// Whether it fires

RangedAttackState RangedWeapon::GetRangedAttackState() {
    // What blocks the shot is looked at before the ammunition, so an empty gun aimed at a friend
    // neither reloads nor fires.
    if (const auto hindrance = FindHindrance(/*sparesOnlyHumans=*/false)) return *hindrance;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;
    CheckRecharge();
    // CheckRecharge starts nothing when there is nothing to load, and the gun then comes out as
    // Idle.
    return IsRecharging && EnergyCost <= 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

// The order decides which answer wins: a friend in the way is reported even while the gun cools
// down or reloads. With sparesOnlyHumans set, a friendly entity that is not a Human does not hold
// the shot back.
std::optional<RangedAttackState> RangedWeapon::FindHindrance(bool sparesOnlyHumans) {
    LastGetStateTime = Time::Now();
    const Ref<HitEntity> inTheWay = EntityInLineOfFire();
    if (inTheWay && (!sparesOnlyHumans || inTheWay.As<Human>()) &&
        FactionsManager::Instance()->GetRelations(inTheWay->Faction, WeaponOwner()->Faction) == Relations::Friendly) {
        return RangedAttackState::ShootInFriendly;
    }
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    return std::nullopt;
}

/// It sees only characters, and so through walls; a part of a body is taken for the whole.
Ref<HitEntity> RangedWeapon::EntityInLineOfFire() const {
    const LayerMask characters = LayerMask::Of("Character");
    std::optional<RayHit> hit;
    if (player) {
        const Ref<TargetManager> targets = TargetManager::IfAny();
        // The player's line runs through the camera's resting aim and not along the barrel.
        // Without a TargetManager or its camera nothing is found, and so no friend is spared.
        if (targets && targets->Camera) hit = targets->LookThrough(targets->RestPosition(), characters);
    } else if (WeaponOwner()) {
        const Vec3 from = Muzzle ? Muzzle->Position() : Position();
        // Anyone else's line starts at the muzzle but follows the way the owner faces.
        hit = Physics::Raycast(from, WeaponOwner()->Object().Forward(), AttackDistance, {characters, Triggers::Ignore});
    }
    // LookThrough is not given the weapon's range, so the distance is checked here for the
    // player's sake.
    return hit && hit->Distance <= AttackDistance ? WholeBodyOf(hit->Collider->Get<HitEntity>()) : nullptr;
}

// The time is noted before anything else, which starts the cooldown that FindHindrance checks. The
// shot is paid for before PerformAttackEvent, so a listener already sees the new count.
bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Time::Now();
    ChangeAmmo(-1);
    PerformAttackEvent(*this);
    return true;
}

// The shot

void RangedWeapon::Attack(HitEntity& owner) {
    const Ref<TargetManager> targets = TargetManager::Instance();
    if (!PrepareAttack() || !targets) return;
    // The shot was paid for once above. Each pellet draws its own scatter and lands on its own, so
    // a shotgun with 8 pellets can report up to 8 hits for one round.
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        const CastResult result =
            targets->ShootFromCamera(owner, GetScatterVector(), AttackDistance, this, /*humanoidShoot=*/true);
        Land(owner, result.HitVector, result);
    }
}

void RangedWeapon::Attack(HitEntity& owner, Vec3 direction) {
    const Ref<TargetManager> targets = TargetManager::Instance();
    if (!PrepareAttack() || !targets) return;
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        // The same offset direction goes to the cast and to Land, so the tracer follows the ray
        // that was cast.
        const Vec3 way = direction + GetScatterVector();
        Land(owner, way,
             Muzzle ? targets->ShootFromAt(owner, Muzzle->Position(), way, AttackDistance)
                    : targets->ShootAt(owner, way, AttackDistance));
    }
}

void RangedWeapon::Attack(HitEntity& owner, HitEntity& victim) {
    // With a muzzle the aim is at the victim's AimPoint; without one it runs from the owner's
    // position to the victim's.
    Attack(owner, Muzzle ? Normalized(victim.AimPoint() - Muzzle->Position()) : victim.Position() - owner.Position());
}

int RangedWeapon::PelletCount() const {
    return RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
}

Vec3 RangedWeapon::GetScatterVector() const {
    if (ScatterAngle == 0) return Zero;
    // Squared, so that most shots stay near the middle.
    const float share = Random.Value(), turn = Radians(Random.Range(0.f, 360.f));
    const float skill = player ? player->stats->GetPlayerStat(StatsList::ScatterBullets) : 1;
    // The cone is built across the muzzle if there is one, else across the owner, else across the
    // gun itself.
    const SceneObject& axes = Muzzle ? *Muzzle : WeaponOwner() ? WeaponOwner()->Object() : Object();
    // The tangent turns the angle into a sideways offset at unit distance. For a ScatterAngle of 5
    // it is about 0.087, and a share of 0.5 with a skill of 1 gives 0.25 * 0.087, or about 0.022.
    // A smaller skill value narrows the cone.
    const float radius = share * share * std::tan(Radians(ScatterAngle)) * skill;
    // A point on a circle of that radius. It has no forward part, so adding it turns the shot
    // aside.
    return radius * (std::sin(turn) * axes.Up() + std::cos(turn) * axes.Right());
}

void RangedWeapon::Land(HitEntity& owner, Vec3 direction, const CastResult& result) {
    // Only an Enemy result is reported as damage. Some other entity gets neither damage nor sparks
    // here, and sparks are left for objects that have no entity.
    if (result.TargetType == TargetType::Enemy) {
        InflictDamageEvent({.Source = this,
                            .Owner = owner,
                            .Victim = result.HitEntity,
                            .Position = result.HitPosition,
                            .Vector = result.HitVector,
                            .DefenceReduction = DefenceIgnorence});
        PlayHitSound(result.HitPosition);
    } else if (result.TargetObject && !result.HitEntity) {
        VisualEffectsManager::Instance()->EmitHitEffect(SceneryHitEffect, result.HitPosition, result.HitVector,
                                                        /*isCritical=*/false);
    }
    // Reached on a miss too, so every ray cast has its tracer and may raise the alarm.
    PlayVisualEffects(direction, result);
    OnShootAlarm(result.HitEntity);
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> victim) const {
    // Shots by anyone but the player raise no alarm.
    if (!player || ShootAlarmRange <= 0) return;
    EntityManager::Instance()->OverallAlarm(player, victim, customMuzzle->Position(), ShootAlarmRange);
}

// What is seen of it

void RangedWeapon::PlayVisualEffects(Vec3 direction, const CastResult& castResult) {
    // The ray's length is passed on so that the tracer is drawn no longer than the ray.
    PlayShotEffects(*customMuzzle, direction, castResult.RayLength);
}

void RangedWeapon::PlayShotEffects(SceneObject& from, Vec3 direction, float length) const {
    const Ref<VisualEffectsManager> effects = VisualEffectsManager::Instance();
    effects->EmitTracerEffect(TracerType, from.Position(), direction, length);
    effects->EmitParentedEffect(MuzzleFireType, from);
    effects->PlayLinedEffect(LinedTracer, from, direction, length);
}

void RangedWeapon::ResetVisualEffects() {
    ClearMuzzleFire(customMuzzle);
}

void RangedWeapon::ClearMuzzleFire(Ref<SceneObject> from) const {
    const Ref<VisualEffectsManager> effects = VisualEffectsManager::IfAny();
    // The key is made from the same effect name and object that PlayShotEffects gave to
    // EmitParentedEffect; if the two differ, the fire is not found. The null check matters because
    // enabling the gun can lead here before Init has set customMuzzle.
    if (effects && from) effects->ClearInitedEffect(VisualEffectsManager::GetInitializationKey(MuzzleFireType, from));
}

}  // namespace Game::Weapons
