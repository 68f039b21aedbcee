#pragma once

#include "weapons/AttackState.h"
#include "weapons/Weapon.h"

namespace Game::Character {
class Player;
struct CastResult;
}  // namespace Game::Character

namespace Game::Weapons {

class JointAmmoContainer;

/// A gun whose shots are rays. It spends a cartridge, and refills that from a reserve: the player's guns share one for
/// each type of ammunition, and any other has its own.
class RangedWeapon : public Weapon {
public:
    static constexpr float TimeToDisableBigGunModel = 1;  ///< s
    static constexpr std::string_view MuzzleName = "Muzzle";

    Weapons::RangedWeaponType RangedWeaponType = RangedWeaponType::Pistol;  ///< a Shotgun fires pellets
    bool BigGun = false;  ///< its WeaponObjects, which must then be children, show only while it is in use
    std::string TracerType = "Shot_Tracer/Bullet/Bullet_Medium";
    std::string MuzzleFireType = "Muzzle_Effect/Simple_Fire/Fire_Medium";
    std::string LinedTracer = "None";
    Asset<AudioClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;             ///< s
    float ScatterAngle = 0;              ///< degrees from the axis of the cone
    float FireKickPower = 0;             ///< degrees by which the player's view kicks
    bool IsFiniteAmmo = true;            ///< otherwise a reload costs nothing
    float ShootAlarmRange = 10;          ///< m; 0 for no alarm
    Ref<SceneObject> Muzzle;             ///< shots leave along its z axis
    bool IgnoreMuzzleDirection = false;  ///< it may shoot at a point behind its muzzle
    float RangedFireDistanceNPC = 15;    ///< m from which an NPC uses it
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< the reserve, while it has no container
    float EnergyCost = 0;             ///< the player's stamina for a shot, in place of ammunition

    bool IsRecharging = false;
    Ref<JointAmmoContainer> AmmoContainer;

    Callback<Weapon&> AmmoChangedEvent;
    Callback<Weapon&> RechargeStartedEvent;

    static void Describe(Fields<RangedWeapon>& fields);

    using Weapon::Init;
    /// An empty cartridge is filled at once.
    void Init(Ref<HitEntity> incOwner) override;
    /// The cartridge goes back to the reserve.
    void DeInit() override;

    void Attack(HitEntity& owner) override;
    void Attack(HitEntity& owner, Vec3 direction) override;
    void Attack(HitEntity& owner, HitEntity& victim) override;
    void ResetVisualEffects() override;

    /// Asking counts as pulling the trigger: it starts the reload of an empty gun.
    virtual RangedAttackState GetRangedAttackState();
    /// Pays for a shot and announces it, if one can be fired now.
    bool PrepareAttack();
    /// A random offset, across the muzzle, to a direction of unit length.
    Vec3 GetScatterVector() const;
    void OnShootAlarm(Ref<HitEntity> victim) const;

    virtual int AmmoInCartridgeCount() const;
    void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    /// With the reserve.
    virtual int AmmoCount() const { return Reserve() + ammoInCartridgeCount; }
    virtual std::string AmmoCountText() const;
    /// A gain goes to the reserve, and a loss comes out of the cartridge.
    virtual void ChangeAmmo(int amount);

    /// Starts a reload, if one is possible and of use.
    void CheckRecharge();
    void RechargeCall() { recharging = Run(Recharge()); }
    /// Fills the cartridge at once.
    void RechargeFinish();
    void Discharge();
    /// The share of the reload that is done; it goes on past 1.
    float GetRechargeStatus() const;
    void PlayRechargeSound(Ref<AudioSource> audioSource) const { PlaySound(audioSource, RechargeSound); }

protected:
    void OnEnabled() override { ResetVisualEffects(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override { CancelRecharge(); }

    virtual void PlayVisualEffects(Vec3 direction, const CastResult& castResult);
    void PlayShotEffects(SceneObject& from, Vec3 direction, float length) const;
    void ClearMuzzleFire(Ref<SceneObject> from) const;

    /// Notes that the gun is in use, and gives whatever but its ammunition keeps it from firing.
    std::optional<RangedAttackState> FindHindrance(bool sparesOnlyHumans);
    /// How many shots of that cost the player's stamina pays for.
    int ShotsInStamina(float cost) const;

    Ref<Player> player;             ///< the owner, if that is the hero
    Ref<SceneObject> customMuzzle;  ///< where effects start
    float LastGetStateTime = 0;     ///< s of game time
    int ammoInCartridgeCount = 0;

private:
    Ref<HitEntity> EntityInLineOfFire() const;
    int PelletCount() const;
    void Land(HitEntity& owner, Vec3 direction, const CastResult& result);
    void ShowWeaponObjects(bool shown);

    Routine Recharge();
    void RechargeStart();
    void CancelRecharge();
    int Reserve() const;
    void AddToReserve(int amount);
    void SaveReserve() const;

    RoutineId recharging;
    float rechargeStartTime = 0;
};

}  // namespace Game::Weapons
