#pragma once

#include "weapons/RangedWeapon.h"
#include "weapons/projectiles/Projectile.h"

namespace Game::Weapons {

/// A launcher: a gun that sends off projectiles in place of rays. Its Damage is that of their direct hits.
class RangeWeaponProjectile final : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1;  ///< m; what is nearer is blown up without a projectile

    Ref<Weapons::Projectile> Projectile;  ///< a template
    float ProjectileSpeedRate = 50;       ///< m/s
    float CurveRate = 0;                  ///< the share of that speed which is added upward
    Ref<RigidBody> BaseRigidbody;         ///< optional: the carrier, whose velocity projectiles keep

    static void Describe(Fields<RangeWeaponProjectile>& fields);

    using RangedWeapon::Attack;
    void Attack(HitEntity& owner) override;
    void Attack(HitEntity& owner, Vec3 direction) override;

    // For a template that is a HomingProjectile.
    void HomingAttack(Vec3 targetPosition);
    void HomingAttack(HitEntity& target);

private:
    void OnCreated() override;

    void ExplodePointBlank(const CastResult& result) const;
    void Throw(Vec3 direction);
    Weapons::Projectile& TakeProjectile(Quat rotation) const;
    Launch MakeLaunch() const;
    void AnnounceLaunch(Ref<HitEntity> victim) const;
};

}  // namespace Game::Weapons
