#pragma once

#include "player/entity/HitEntity.h"

namespace Game::Enemy {

class RagdollStatus;

/// One bone of a knocked-down body. It passes its share of every hit and crash on to the body's status.
class RagdollDamageReciever final : public HitEntity {
public:
    Ref<RagdollStatus> RdStatus;
    Ref<SceneObject> RecieverSensor;  ///< optional, and pooled

    void Init(RagdollStatus& status, SceneObject& root, float damageMultiplier);
    /// It is inert at once, and gone at the end of the frame.
    void DeInit();

    /// m/s
    float Magnitude() const;

    void OnHit(const Hit& hit) override;

private:
    void OnContactEnter(const Contact& contact) override;
    void OnDie() override {}

    Ref<SceneObject> rootParent;
    float DamageMultiplier = 1;
};

}  // namespace Game::Enemy
