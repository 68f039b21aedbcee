#pragma once

#include "camera/modes/CameraMode.h"

namespace Game::Character {

/// Slowly circles the dead hero, looking down at him.
class DeadCameraMode final : public CameraMode {
public:
    Modes::Type ModeType() const override { return Modes::Type::Dead; }
    void PostUpdate() override;
};

}  // namespace Game::Character
