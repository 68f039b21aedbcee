#pragma once

#include "player/entity/ForceMultipliers.h"
#include "player/entity/HitEntity.h"

namespace Game {
enum class TypeOfSound;
}

namespace Game::Vehicle {
class VehicleStatus;
}

namespace Game::Effects {

/// Hurts and pushes all that is in a sphere, less and less towards its edge. Take one from the pool, place it and call
/// Init: it is back in the pool when that returns.
class Explosion final : public Component {
public:
    /// Each of these is spared, with all that is below it.
    using Ignored = std::span<const Ref<SceneObject>>;

    static constexpr float MinMassToBeExploded = 4.5f;  ///< kg

    LayerMask AffectedLayerMask;
    LayerMask ExplosionBlockerLayerMask;  ///< what shields a target; it must hold none of the targets' own layers
    std::string ExlosionVisualType = "Explosion/Simple_Explosion/Explosion_Medium";
    TypeOfSound SoundEffectType{};  ///< an explosion's
    float ExplosionRange = 10;      ///< m
    float MaxDamage = 100;
    Character::DamageType DamageType = DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;  ///< those whom it hurts are also knocked down and pushed
    float MaxForce = 1000;              ///< N·s
    Character::ForceMultipliers ForceMultipliers;

    static void Describe(Fields<Explosion>& fields);

    // Values that are given stay in this copy, for its next use too.
    void Init(Ref<HitEntity> initiator, Ignored ignored = {}) { Init(initiator, MaxDamage, ExplosionRange, ignored); }
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, Ignored ignored = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
              Ignored ignored = {});

private:
    /// The explosion as one collider meets it.
    struct Blast {
        Vec3 Point;      ///< the nearest of the collider's bounds
        Vec3 Direction;  ///< zero for a collider around the centre
        float Damage;
        Vec3 Impulse;
        float Force;  ///< N·s, before any multiplier
    };

    /// For scripts.
    void Detonate() { Init(nullptr); }

    void Explode(Ignored ignored);
    Blast BlastOn(const Collider& collider) const;
    void Strike(SceneObject& target, const Blast& blast);
    void ExplodeEntity(HitEntity& entity, const Blast& blast);
    void ExplodeRagdoll(SceneObject& part, const Blast& blast);
    /// Lifts and tips the whole vehicle.
    void ExplodeVehicle(Vehicle::VehicleStatus& status, const Blast& blast);
    bool TargetIsBlocked(const Blast& blast) const;

    Ref<HitEntity> explosionInitiator;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<HitEntity>> explodedEntities;
};

}  // namespace Game::Effects
