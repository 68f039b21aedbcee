#pragma once

#include "player/entity/HitEntity.h"

namespace Platform {
class RigidBody;
}

namespace Game::Character {
class CharacterWaterSensor;
}

namespace Game::Enemy {

class RagdollDamageReciever;
class RagdollWakeUper;

/// The health of a knocked-down body, which is hurt through receivers on its bones. It also watches for the body to
/// come to rest.
class RagdollStatus final : public HitEntity {
public:
    Ref<SceneObject> BoneSource;            ///< optional: the template of a sensor that is put on the chest
    Ref<CharacterWaterSensor> WaterSensor;  ///< optional

    static void Describe(Fields<RagdollStatus>& fields);

    void Init(const HitEntity& owner, SceneObject& rootObject);
    /// From here on it ignores whatever happens to the body.
    void DeInit();

    /// Starts the get-up once the body lies still.
    void CheckWakeUpAbility();
    /// A change of velocity for every bone, and most for the one given.
    void ApplyForce(const RigidBody& appliedBodyPart, Vec3 force);

    void OnHit(const Hit& hit) override;
    /// Deep water kills at once.
    void Drowning(float waterDepth, float counter) override;

    Ref<RagdollWakeUper> WakeUper() const { return wakeUper; }
    int RecieversCount() const { return static_cast<int>(damageRecievers.size()); }

private:
    void OnDie() override;
    void AddReciever(SceneObject& bone, SceneObject& root);
    Routine WaitForRest();

    Ref<RagdollWakeUper> wakeUper;  ///< none while it is not in use
    std::vector<Ref<RagdollDamageReciever>> damageRecievers;
    std::vector<Ref<RigidBody>> rigidbodies;
};

}  // namespace Game::Enemy
