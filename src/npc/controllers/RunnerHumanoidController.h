#pragma once

#include "npc/controllers/SimpleHumanoidController.h"

namespace Game::Enemy {

/// Runs from a threat, swerving round whatever is in the way, until it is far enough to be sent back.
class RunnerHumanoidController final : public SimpleHumanoidController {
public:
    static constexpr int EvadeTime = 5;           ///< s that a swerve is kept after the way ahead was last blocked
    static constexpr float RunPointDistance = 5;  ///< m ahead of it, always out of reach
    static constexpr float SwerveStep = 0.2f;     ///< of a unit to the free side, on each blocked frame

    /// Fled from; the hero when there is none.
    Ref<HitEntity> Disturber;

    static void Describe(Fields<RunnerHumanoidController>& fields);

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// A new attacker is the one to flee from.
    void ChangeDisturberOnHit(Ref<HitEntity> disturber) { Disturber = disturber; }

private:
    void OnFrame() override;
    Vec3 RunDirection();

    float evadeTimer = 0;  ///< s
    Vec3 stashedMoveVector;
};

}  // namespace Game::Enemy
