#pragma once

#include "player/entity/Defence.h"
#include "weapons/areas/EffectGrowingArea.h"

namespace Game::Weapons {

/// Fire, gas or acid: at a steady beat it hurts every entity inside it, on whatever layer, and its initiator too.
class DamageOverTimeArea final : public EffectGrowingArea {
public:
    float TicPeriod = 1;  ///< s; 0 hurts at every physics step
    float DamagePerTic = 100;
    Character::DamageType DamageType = DamageType::Instant;

    static void Describe(Fields<DamageOverTimeArea>& fields);

    using EffectArea::Activate;
    void Activate() override;
    void Deactivate() override;
    using EffectArea::SetIgnorable;
    void SetIgnorable(std::vector<Ref<HitEntity>> ignorableObjects) { ignoreHitEntities = std::move(ignorableObjects); }

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void StartEffect() override {}

    void TrackEntityOf(const Collider& collider);
    void HitThemAll();

    Visitors<HitEntity> affectedHitEntities;
    std::vector<Ref<HitEntity>> ignoreHitEntities;
    double lastTicTime = 0;  ///< s of game time
};

}  // namespace Game::Weapons
