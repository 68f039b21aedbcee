#pragma once

#include "weapons/RangedWeapon.h"

namespace Game::Weapons {

/// A gun whose barrels must spin up before it fires. They gain speed each time that its state is asked for.
class MinigunRangedWeapon final : public RangedWeapon {
public:
    Ref<SceneObject> RotatedObject;
    Ref<SceneObject> RotationAxisY;  ///< the barrels turn about its y axis; without one, about their own x
    float RotateToShooting = 10;     ///< degrees in each physics step
    float CrankingCounter = 1;       ///< what that speed gains or loses in a second

    static void Describe(Fields<MinigunRangedWeapon>& fields);

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;

private:
    static constexpr float SpinDownDelay = 1;  ///< s after the next shot was due

    void OnPhysicsStep() override;

    float currentRotateSpeed = 0;
};

}  // namespace Game::Weapons
