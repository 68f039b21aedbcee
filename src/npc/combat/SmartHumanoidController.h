#pragma once

#include "npc/controllers/BaseControllerNPC.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Enemy {

/// The fighting behaviour, lent to a few NPCs at a time by the traffic manager's combat slots. It keeps three lists of
/// possible targets: those who attacked it, and two of those it has seen.
class SmartHumanoidController final : public BaseControllerNPC {
public:
    static constexpr float BackToTargetSearchingTime = 0.5f;  ///< s without a target before it starts to search

    static void Describe(Fields<SmartHumanoidController>& fields);

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// Lets it give up and go back to its quiet behaviour once it has lost every target. Only a combat slot arms it.
    void InitBackToDummyLogic();

    /// Whoever attacked it, unless a friend; also a target in sight.
    void AddPersonalTarget(Ref<HitEntity> newTarget);
    /// Refused for friends, itself and what it carries.
    void AddTarget(Ref<HitEntity> newTarget, bool toSecondary);

private:
    void ResetSearchTimer(Ref<HitEntity> disturber);
    bool IsFriend(const HitEntity& target) const;

    std::vector<Ref<HitEntity>> personalTargets;
    std::vector<Ref<HitEntity>> targetInSightSensor;
    std::vector<Ref<HitEntity>> secondaryTargetInSightSensor;
    float BackToTargetSearching = 0;  ///< s
    bool changeOnDummy = false;
};

}  // namespace Game::Enemy
