#pragma once

#include "foundation/pool/IInitable.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "player/entity/HitEntity.h"

namespace Game::Enemy {

class BaseNPC;

/// The damageable side of an NPC, beside its BaseNPC. It alarms those around when it is hit, is hurt by hard crashes,
/// notices when it is flung, and hands the NPC back to the pool when it dies.
class BaseStatusNPC : public HitEntity, public IInitable {
public:
    static constexpr float AlarmShoutRange = 20;  ///< m round it in which others hear of an attack
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnCollisionKnockingTreshold = 10;  ///< m/s of impact that do no harm
    static constexpr float OnCollisionDamageCounter = 1;
    static constexpr float MinVelocityToFall = 8;  ///< m/s along the ground at which it counts as flung
    static constexpr float CheckSpeedTime = 2;     ///< s after being enabled in which no speed is too high
    /// Of the hero's health, at or below which the dead leave a health pack.
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;
    static constexpr float DeathAnimationTime = 3;  ///< s that a body dying far away stays

    /// What a death leaves behind, by the hero's need and the kind of game.
    enum class DropKind { Nothing, HealthPack, Energy, Money };

    static void Describe(Fields<BaseStatusNPC>& fields);

    Ref<BaseNPC> Npc() const { return baseNPC; }
    bool IsTransformer() const { return isTransformer; }

    void Init() override;
    void DeInit() override {}

    void OnHit(const Hit& hit) override;
    /// Those round an attack hear of it from the registry.
    virtual void OnStatusAlarm(Ref<HitEntity> disturber);
    /// Dies at once, but the body stays for `delay` seconds before it goes back to the pool.
    virtual void DieWithDelay(float delay);
    virtual void DropPickup();
    /// Which of the drops the death leaves: a pure choice, so that DropPickup only places it.
    static DropKind ChooseDrop(float playerHealthShare, bool carriesTransformer, bool transformersGame);

    /// A crash hard enough to hurt it, or being flung; `contact` is none for the latter.
    virtual void OnCollisionSpecific(const Contact* /*contact*/) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnContactEnter(const Contact& contact) override;
    /// The impact of a contact after the factors for heavy things and blows from behind.
    float ImpactOf(const Contact& contact) const;

    Ref<BaseNPC> baseNPC;
    bool isTransformer = false;

private:
    void SlowUpdate();

    static inline int bigDynamicLayerNumber = -1;

    DropKind lastDrop = DropKind::Nothing;
    SlowUpdateProc slowUpdateProc{this, &BaseStatusNPC::SlowUpdate, 1};
    Vec3 lastPosition;
    float checkSpeedTimer = 0;  ///< s
};

}  // namespace Game::Enemy
