#pragma once

#include <array>

#include "player/entity/HitEntity.h"

namespace Game::Character {
class IgnoreCollision;
}

namespace Game::Effects {
class Explosion;
}

namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleController;

/// A vehicle's health, on the child whose collider is its body. Damage shows as smoke and then fire at the engine; a
/// wreck burns on its own; attacks on an occupied vehicle are crimes; at the end the driver dies, a wreck and an
/// explosion take its place, and the vehicle goes home to its pool, throwing out a hero inside.
class VehicleStatus : public HitEntity {
public:
    struct DamageGrade {
        float Threshold;  ///< health as a share of the maximum above which the grade holds
        std::string_view Name;
    };
    /// From the best grade to the worst; each name is a phase of the engine's effect.
    static constexpr std::array<DamageGrade, 4> DamageGradeThresholds{{
        {0.7f, "None"},
        {0.5f, "Damage/Low"},
        {0.2f, "Damage/Medium"},
        {0, "Damage/Critical"},
    }};
    static constexpr float DeadVelocity = 250000;     ///< N up on the wreck, and the most torque about each axis
    static constexpr float CorpseVelocityPower = 10;  ///< N on each part of a hero thrown out
    static constexpr float BurnPeriod = 1;            ///< s between the losses of a burning vehicle
    static constexpr float BurnDamage = 10;           ///< health at each

    bool IsArmored = false;
    std::vector<Ref<Collider>> AdditionalColliders;  ///< the camera passes through them too
    Ref<SceneObject> DestroyReplace;                 ///< the wreck
    Vec3 DestroyOffset;                              ///< of the wreck from the root, in the world
    Ref<Effects::Explosion> Explosion;
    std::string EngineFireVisualEffect = "Phased_Effect/Engine_Fire/Car";
    Ref<SceneObject> EngineFirePoint;  ///< its own object when none is set
    float ReplacementDestroyTime = 5;  ///< s that the wreck stays
    /// How far the collider stretches down over wheels that are only shown; exactly 1 keeps it as it is, and keeps
    /// the car's wheels as they are.
    float CoverWheelsHeightFactor = 1;
    std::string TestCoverWheelsBtn;

    // While it lives.
    Ref<DrivableVehicle> rootDrivableVehicle;
    Ref<SceneObject> rootObject;
    std::string currentDamageGrade = "None";
    Ref<SceneObject> destroyedObject;
    bool burned = false;
    std::vector<Ref<IgnoreCollision>> ignoreCollisionsInstance;
    Vec3 originalLocalScale;
    Vec3 originalCenter;
    Vec3 yLocalScaleAxis;

    static void Describe(Fields<VehicleStatus>& fields);

    void Initialization(bool setUpHealth = true) override;
    void OnHit(const Hit& hit) override;

    /// Health as a share of the maximum, to the nearest tenth, a tie to the even one.
    float HealthProcent() const;
    /// Who sits at the wheel, the owner of its crashes; none when empty.
    Ref<Enemy::DriverStatus> GetVehicleDriver();
    /// Whoever drives the vehicle of which that collider is the body, or a part that passes its blows on to the body,
    /// such as the cabin: the one who answers for a crash into it.
    static Ref<HitEntity> DriverOf(const SceneObject& collider);
    void Repair(float amount);
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    void ChangeColliderSize(bool coverWheels);
    void UpdateSmokeState();
    /// Puts the meshes of the current grade on the body and on whatever is attached to it, such as the details that
    /// swing its doors and light its brakes.
    void ShowHarm() const;
    /// The grade for a share of health; the current one at 0 and below.
    std::string_view CalculateSmokeState(float currentHpProcent) const;
    void IgniteCar();
    void WorsenRelations();
    void OnDieAction(bool notDie);
    void DeInitOnExplosion();
    void TestCoverWheels();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDie() override;

private:
    /// Loses health every second until it is repaired or goes home.
    Routine Burn();
    Ref<VehicleController> AttachedController() const;
};

}  // namespace Game::Vehicle
