#pragma once

#include "npc/controllers/SimpleHumanoidController.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {

/// Runs from a threat, swerving round whatever is in the way, until it is far enough to be sent back.
class RunnerHumanoidController final : public SimpleHumanoidController {
public:
    /// Fled from; the hero when there is none.
    Ref<HitEntity> Disturber;

    static void Describe(Fields<RunnerHumanoidController>& fields) {
        fields.Extends<SimpleHumanoidController>();
        fields.Watch("Disturber", &RunnerHumanoidController::Disturber);
    }
};

}  // namespace Game::Enemy
