#pragma once

#include "npc/status/BaseStatusNPC.h"

namespace Game::Character {
class CharacterWaterSensor;
}

namespace Game::Enemy {

class RagdollWakeUper;

/// A person's status: crimes against it, its knock-downs, its drowning, and its death, as a ragdoll near the hero and
/// by a clip far from him.
class HumanoidStatusNPC final : public BaseStatusNPC {
public:
    static constexpr float DeductedHpForDrowning = 12;  ///< each time the sensor finds it under
    static constexpr float VelocityTreshold = 30;       ///< the most damage that counts toward a ragdoll's launch
    static constexpr float VelocityReduction = 5;       ///< damage for each m/s of it
    static constexpr std::string_view HipsPath = "metarig/hips";
    static constexpr float DistanceToPlayerTreshold = 15;  ///< m within which a death leaves a ragdoll

    Ref<CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;           ///< crashes and flings knock it down
    Ref<SceneObject> Ragdoll;          ///< a template; without one it is never knocked down
    float RagdollDestroyTime = 20;     ///< s that a corpse lies; 0 leaves it for good
    Ref<SceneObject> RagdollWakeUper;  ///< a template, for a ragdoll that has none inside
    bool IsTransformer = false;        ///< a robot, whom no death ragdoll of a kind stands in for
    float LastWaterHeight = 0;         ///< m, where a body that lies in the water floats

    static void Describe(Fields<HumanoidStatusNPC>& fields);

    void Init() override;
    void DeInit() override;

    void OnHit(const Hit& hit) override;
    void Drowning(float waterHight, float drowningDamageCounter) override;
    void OnCollisionSpecific(const Contact* contact) override;

    // The swap for a ragdoll: unless it has none, or lies as one already. All but the last form come to that one.
    void ReplaceOnRagdoll(bool canWakeUp);
    /// With an impulse on the ragdoll's hips.
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector);
    /// One that has health left can get up.
    Ref<SceneObject> ReplaceOnRagdoll(float health);
    /// The ragdoll that lies in its place, or none.
    Ref<SceneObject> ReplaceOnRagdollOut(bool canWakeUp);
    /// Stands and plays its death, far from the hero, where a ragdoll would cost for nothing.
    void DieWithAnimation();

    /// The current ragdoll's hips, or none.
    Ref<SceneObject> GetRagdollHips() const;
    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Ref<Enemy::RagdollWakeUper> CurrentWakeUper() const { return currentWakeUper; }
    bool InDieAnimation() const { return inDieAnimation; }

protected:
    void OnCreated() override;
    void OnDie() override;

private:
    /// The flinch of one who is still standing.
    void Flinch(const Hit& hit) const;
    /// Gives `target`, and each object below it that has a namesake directly below `source`, that one's pose.
    void CopyTransformRecurse(const SceneObject& source, SceneObject& target);
    Ref<SceneObject> RagdollTemplate(bool canWakeUp) const;
    void ForgetRagdoll(SceneObject& ragdoll);
    void ForgetDrowning(SceneObject& ragdoll);
    void UnblockOnReturn(SceneObject& /*npc*/);

    static inline int SmallDynamicLayerNumber = -1;

    Ref<SceneObject> currentRagdoll;
    Ref<Enemy::RagdollWakeUper> currentWakeUper;
    Vec3 ragdollStartVelocity;  ///< m/s
    bool inDieAnimation = false;
};

}  // namespace Game::Enemy
