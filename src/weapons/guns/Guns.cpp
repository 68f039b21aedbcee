// The guns that differ from a RangedWeapon in a step or two.

#include "items/progress/StatsManager.h"
#include "player/body/Player.h"
#include "weapons/aiming/TargetManager.h"
#include "weapons/guns/EnergyAmmoRangedWeapon.h"
#include "weapons/guns/FireEyes.h"
#include "weapons/guns/MinigunRangedWeapon.h"

namespace Game::Weapons {

// EnergyAmmoRangedWeapon

void EnergyAmmoRangedWeapon::Describe(Fields<EnergyAmmoRangedWeapon>& fields) {
    fields.Extends<RangedWeapon>();
    fields.Add("EnergyPerShot", &EnergyAmmoRangedWeapon::EnergyPerShot);
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    // A hindrance takes precedence over the stamina. Without one, too little stamina gives Idle,
    // so this gun never asks for a reload.
    return FindHindrance(/*sparesOnlyHumans=*/true)
        .value_or(IsCartridgeEmpty() ? RangedAttackState::Idle : RangedAttackState::Shoot);
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    // A negative amount counts as one shot, whatever its size: with EnergyPerShot 2, both -1 and
    // -3 take 2 stamina. An owner other than the player pays nothing, but the event below is still
    // raised.
    if (amount >= 0 || !WeaponOwner()) {
        SetAmmoInCartridgeCount(AmmoInCartridgeCount() + amount);
    } else if (player) {
        player->stats->stamina->Change(-EnergyPerShot);
    }
    AmmoChangedEvent(*this);
}

// MinigunRangedWeapon

void MinigunRangedWeapon::Describe(Fields<MinigunRangedWeapon>& fields) {
    fields.Extends<RangedWeapon>();
    fields.Add("RotatedObject", &MinigunRangedWeapon::RotatedObject);
    fields.Add("RotationAxisY", &MinigunRangedWeapon::RotationAxisY);
    fields.Add("RotateToShooting", &MinigunRangedWeapon::RotateToShooting);
    fields.Add("CrankingCounter", &MinigunRangedWeapon::CrankingCounter);
    fields.Watch("currentRotateSpeed", &MinigunRangedWeapon::currentRotateSpeed);
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    // Each call adds one physics step's worth, however long ago the last call was. With a step of
    // 0.02 s and a CrankingCounter of 50 that is 1 a call; a RotateToShooting of 10 must be
    // exceeded, so ten calls aren't enough.
    currentRotateSpeed += Time::StepLength * CrankingCounter;
    // Spinning up counts as an attack, which keeps OnPhysicsStep from slowing the barrel
    // meanwhile.
    LastGetStateTime = lastAttackTime = Time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnPhysicsStep() {
    if (currentRotateSpeed <= 0) return;
    if (RotatedObject) {
        // The turn is applied in the object's own space, so the world axis is converted to it
        // first.
        const Vec3 axis = RotationAxisY ? RotatedObject->ToLocalDirection(RotationAxisY->Up()) : Right;
        // The speed is an angle per physics step and isn't scaled by the step's length.
        RotatedObject->SetLocalRotation(RotatedObject->LocalRotation() * AngleAxis(currentRotateSpeed, axis));
    }
    if (Time::Now() > lastAttackTime + AttackDelay + SpinDownDelay) {
        // The last subtraction may end a little below zero; the test at the top then stops the
        // turning.
        currentRotateSpeed -= Time::StepLength * CrankingCounter;
    }
}

// FireEyes

void FireEyes::Describe(Fields<FireEyes>& fields) {
    fields.Extends<RangedWeapon>();
    fields.Add("SecondMuzzle", &FireEyes::SecondMuzzle);
}

void FireEyes::Init(Ref<HitEntity> incOwner) {
    RangedWeapon::Init(incOwner);
    const Ref<SceneObject> eyes = incOwner ? incOwner->Object().FindDescendant("GlassPlaceholder") : nullptr;
    // Without an owner, or without that descendant, the weapon stays where the base Init left it.
    if (eyes) Object().SetParent(eyes, Keep::LocalPose);
}

void FireEyes::PlayVisualEffects(Vec3 direction, const CastResult& castResult) {
    RangedWeapon::PlayVisualEffects(direction, castResult);
    // The second muzzle makes no cast of its own and takes the ray length of the first.
    if (SecondMuzzle) PlayShotEffects(*SecondMuzzle, direction, castResult.RayLength);
}

void FireEyes::ResetVisualEffects() {
    RangedWeapon::ResetVisualEffects();
    ClearMuzzleFire(SecondMuzzle);
}

}  // namespace Game::Weapons
