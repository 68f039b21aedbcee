#pragma once

#include "player/entity/HitEntity.h"

namespace Game::Enemy {

/// A part of a body, such as its head, that passes what strikes it on to the whole, scaled. Only blows are not scaled.
class BodyPartDamageReciever final : public HitEntity {
public:
    Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1;  ///< above 1 the hit counts as critical

    static void Describe(Fields<BodyPartDamageReciever>& fields) {
        fields.Extends<HitEntity>();
        fields.Add("RerouteEntity", &BodyPartDamageReciever::RerouteEntity);
        fields.Add("DamageCounter", &BodyPartDamageReciever::DamageCounter, AtLeast(0));
    }

    void OnHit(const Hit& hit) override {
        if (!RerouteEntity) return;
        const float factor = hit.Type == DamageType::MeleeHit ? 1 : DamageCounter;
        Hit passed = hit;
        passed.Damage *= factor;
        passed.IsCritical = factor > 1;
        RerouteEntity->OnHit(passed);
    }
};

}  // namespace Game::Enemy
