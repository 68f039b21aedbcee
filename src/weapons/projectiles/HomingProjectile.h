#pragma once

#include "weapons/projectiles/Projectile.h"

namespace Game::Weapons {

/// Flies to a waypoint, touching nothing, and from there to a point or after an entity. Given neither, it flies as its
/// body is pushed. Its collider is off in the template.
class HomingProjectile final : public Projectile {
public:
    Vec3 FirstPoint;   ///< m from the launch to the waypoint, along its own axes
    float Speed = 10;  ///< m/s

    static void Describe(Fields<HomingProjectile>& fields);

    void Init(const Launch& launch) override;
    /// It waits there until something touches it.
    void Init(Vec3 position, const Launch& launch);
    /// If the target leaves the world, it flies on to where that last was.
    void Init(HitEntity& target, const Launch& launch);

private:
    enum class Leg { Simple, ToFirstPoint, ToTarget };

    static constexpr float ArmingDistance = 1.2f;  ///< m from a plain launch
    static constexpr float WaypointReach = 0.1f;   ///< m

    void OnPhysicsStep() override;
    void DeInit() override;
    void HitDirectly(HitEntity& victim, const Contact& contact) const override;
    void Explode(Effects::Explosion& explosion) const override;

    void BeginLeg(Leg next);
    void FlyTowards(Vec3 goal);
    void SetArmed(bool armed);

    Leg leg = Leg::Simple;
    float homingStep = 0;  ///< m flown on this leg
    Vec3 startPosition;    ///< of this leg
    Vec3 waypoint;
    Vec3 endPosition;
    Ref<HitEntity> currentTarget;
    int targetDeactivations = 0;  ///< at the launch; a pooled target may be in use again by the next step
};

}  // namespace Game::Weapons
