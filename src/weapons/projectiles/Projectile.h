#pragma once

#include "player/entity/Defence.h"

namespace Platform {
class RigidBody;
}

namespace Game::Character {
class HitEntity;
}

namespace Game::Effects {
class Explosion;
}

namespace Game::Weapons {

/// What a launcher tells a projectile. A damage that is unset stays as the projectile has it.
struct Launch {
    Ref<HitEntity> Owner;
    std::optional<float> ExplosionDamage;
    std::optional<float> ProjectileDamage;
    Character::DamageType DamageType = DamageType::Explosion;
    float DamageReduction = 0;
};

/// A pooled body that hurts what it touches, and explodes there. It passes its owner by.
class Projectile : public Component {
public:
    Ref<Effects::Explosion> ExplosionPrefab;
    DamageType HitDamageType = DamageType::Bullet;
    float ExplosionRange = 0;  ///< m
    float ExplosionDamage = 0;
    float ExplosionForce = 0;
    float ProjectileDamage = 0;  ///< of a direct hit
    float DefenceIgnorance = 0;
    float LifeTime = 8;  ///< s after which one that has touched nothing goes back to the pool
    std::string TrailType = "Trailed_Effect/Projectile_Trail/Projectile_Medium";
    Ref<SceneObject> Nozzle;  ///< where the trail starts; optional

    static void Describe(Fields<Projectile>& fields);

    /// Once it is taken from the pool and placed. It flies as its body is pushed.
    virtual void Init(const Launch& launch);
    RigidBody& Body() const;
    /// A copy of its explosion, ready for Init.
    Effects::Explosion& PlaceExplosion(Vec3 position) const;

protected:
    /// As it goes back to the pool.
    virtual void DeInit();
    virtual void HitDirectly(HitEntity& victim, const Contact& contact) const;
    virtual void Explode(Effects::Explosion& explosion) const = 0;

    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override { OnContactEnter(contact); }

    Ref<HitEntity> currentOwner;

private:
    SceneObject& TrailAnchor() const { return Nozzle ? *Nozzle : Object(); }
};

/// Flies by the laws of motion, nose first. The player's stats strengthen its blast.
class BallisticProjectile final : public Projectile {
public:
    static void Describe(Fields<BallisticProjectile>& fields);

private:
    void OnPhysicsStep() override;
    void Explode(Effects::Explosion& explosion) const override;
};

}  // namespace Game::Weapons
