#pragma once

#include "camera/modes/FollowCameraMode.h"

namespace Game::Character {

/// The camera of the hero on foot and in super flight.
class ThirdPersonCameraModeBIG final : public FollowCameraMode {
public:
    bool AutoReset = true;       ///< swings back behind the hero after the player has turned it
    float AutoResetTimeout = 1;  ///< s without look input before it does
    float AutoResetSpeed = 1;    ///< tens of the remaining turn in a second
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f;  ///< s for which each press of aim turns it to the auto-aim's target

    static void Describe(Fields<ThirdPersonCameraModeBIG>& fields);

    Modes::Type ModeType() const override { return Modes::Type::ThirdPersonBig; }
    void PostUpdate() override;

private:
    /// `speed` is that of the point followed, over the ground.
    void TurnWithSidewaysRun(float speed);
    void ReturnPitch(float speed);
    Spherical BehindTarget() const;
    Vec3 AutoReturn(Vec3 direction);
    void AutoAim();

    float currentAutoAimDuration = 0;  ///< s for which this press of aim has turned the camera
    bool hasRotated = false;           ///< by the player, since the last return
};

}  // namespace Game::Character
