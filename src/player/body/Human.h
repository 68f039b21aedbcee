#pragma once

#include "foundation/pool/IInitable.h"
#include "player/entity/HitEntity.h"
#include "weapons/AttackState.h"
#include "weapons/WeaponTypes.h"

namespace Platform {
class AudioClip;
class AudioSource;
class RigidBody;
}  // namespace Platform

namespace Game::Weapons {
class Weapon;
class WeaponController;
}  // namespace Game::Weapons

namespace Game::Character {

class AnimationController;

/// A humanoid body: its footsteps, its swimming, and the ragdoll that stands in for it when it is knocked down or dies.
class Human : public HitEntity, public IInitable {
public:
    Ref<Platform::AudioSource> AudioSource;  ///< footsteps, splashes and the wind of flight; found or added if unset
    /// Played in turn. A clip's length sets the pace: it lasts one step at a slow walk.
    std::vector<Asset<AudioClip>> footsteps;
    std::vector<Asset<AudioClip>> SwimSplashes;
    float SwimOffset = -1.6f;  ///< m from the surface to a swimmer's origin
    float SwimLerpMult = 5;    ///< per second: the pull toward that height
    float DamagePerDrow = 10;  ///< per second of drowning
    std::string SwimEffect = "Object_Based/Character_Based/Water/Swim_Medium";
    Ref<SceneObject> Ragdoll;          ///< a template; without one the body is never knocked down
    Ref<SceneObject> RagdollWakeUper;  ///< a template; without one collisions do it no harm
    float DestroyTime = 0;             ///< s until a dead ragdoll is cleared; 0 for never
    int LayerNumber = 12;              ///< of the ragdoll's objects
    Ref<SceneObject> rootModel;        ///< the parent of "metarig"; found if unset
    bool IsTransformer = false;
    float OnCollisionKnockingTreshold = 10;  ///< m/s of impact

    bool IsSwiming = false;
    bool IsDrowning = false;
    bool Remote = false;  ///< something else steers it, and no input is read

    static void Describe(Fields<Human>& fields);

    void Initialization(bool setUpHealth = true) override;
    /// Only finds the other components again.
    void InitializationWithoutHPAndAnimator();
    void Init() override;
    void DeInit() override { ClearCurrentRagdoll(); }

    void OnHit(const Hit& hit) override;
    void Drowning(float waterHeight, float drowningDamageMult) override;

    // Immunity to being knocked down, by collisions and by explosions. True takes one hold, and false gives one back.
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDCollInvul(bool hold);
    void SetRDExpInvul(bool hold);
    void SetRDFullInvul(bool hold);

    Ref<RigidBody> MainRigidbody();
    void SetRootModel(Ref<SceneObject> model) { rootModel = model; }
    Ref<SceneObject> GetMetarig() const;
    Ref<SceneObject> GetHips() const { return GetHipsTransform(rootModel); }
    static Ref<SceneObject> GetHipsTransform(Ref<SceneObject> model);

    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Ref<SceneObject> GetRagdollHips() const { return GetHipsTransform(currentRagdoll); }
    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning = false);
    /// With an impulse on the ragdoll's hips.
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning = false);
    /// Switches the body off, and gives the ragdoll that lies in its place: none if it has no ragdoll.
    virtual Ref<SceneObject> BecomeRagdoll(bool canWakeUp, bool isDrowning);
    void ClearCurrentRagdoll();
    /// After DestroyTime, if there is one.
    void ClearRagdollInTime();
    /// Ends a knock-down at once: alive he stands where he lay, and dead he stays down.
    void ResetRagdoll() { EndKnockDown(/*instantly=*/true); }

    /// Melee for a body that holds nothing.
    WeaponArchetype GetWeaponType() const;
    RangedWeaponType GetRangedWeaponType() const;
    /// True also for a weapon that needs none.
    bool CheckWeaponAmmoExist() const;
    void ChangeTypeOfWeapon(WeaponArchetype archetype);
    void CheckReloadOnWakeUp();
    /// What the weapon in hand does in this step, if it is told to attack or not.
    const AttackState& UpdateAttackState(bool attack);
    void Attack();
    void Attack(HitEntity& target);
    void Attack(Vec3 direction);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDie() override;

    virtual void Footsteps();
    virtual void Swim();
    virtual void OnDieSpecific();
    virtual void DropPickup();
    void EndKnockDown(bool instantly);
    virtual void OnCollisionSpecific(const Contact& contact);
    virtual void VelocityCheck();

    /// Unless he is dead or immune.
    void KnockDown();
    /// How far the stick moves him, 0..1.
    float MovementAmount() const;
    /// Gives `target`, and each object below it that has a namesake below `source`, that one's pose and this layer.
    void CopyTransformRecurse(const SceneObject& source, SceneObject& target, int layer);

    Ref<AnimationController> animController;
    Ref<Weapons::WeaponController> weaponController;
    AttackState attackState;

private:
    static constexpr float CheckSpeedTime = 2;                ///< s after being enabled in which no speed is too high
    static constexpr float MinPlayerHealthToHealthPack = 50;  ///< of the hero's, at or below which the dead leave one

    void SlowUpdate();

    Ref<RigidBody> mainRigidbody;
    Ref<SceneObject> currentRagdoll;
    bool ragdollIsPooled = false;  ///< it is one for a particular kind of death, not his own
    Vec3 velocityDamage;           ///< m/s with which the ragdoll is launched
    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;

    float timeToClipEnd = 0;  ///< s of the clip that are left before the next footstep
    int footstepIndex = 0;    ///< the next of footsteps
    int SplashIndex = 0;      ///< the next of SwimSplashes
    int stepCount = 0;        ///< steps and strokes heard

    SlowUpdateProc slowUpdateProc{this, &Human::SlowUpdate, 1};
    Vec3 lastPosition;
    float checkSpeedTimer = CheckSpeedTime;
};

}  // namespace Game::Character
