#pragma once

#include "weapons/RangedWeapon.h"

namespace Game::Weapons {

/// Shoots from the eyes. Whichever slot it is in, it moves to its owner's head when it is taken up.
class FireEyes final : public RangedWeapon {
public:
    Ref<SceneObject> SecondMuzzle;  ///< optional, and only for show

    static void Describe(Fields<FireEyes>& fields);

    using RangedWeapon::Init;
    void Init(Ref<HitEntity> incOwner) override;
    void ResetVisualEffects() override;

private:
    void PlayVisualEffects(Vec3 direction, const CastResult& castResult) override;
};

}  // namespace Game::Weapons
