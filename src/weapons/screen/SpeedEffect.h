#pragma once

#include "foundation/Game.h"

namespace Game::Effects {

/// Speed lines, on a child of the camera. They lie around the view, and come into it by moving away from the camera
/// as the hero gets faster.
class SpeedEffect final : public Component {
public:
    std::vector<Ref<SceneObject>> lines;  ///< its children
    float minZPos = -8;                   ///< m: its own depth at rest
    float maxZPos = -4;                   ///< m: and at full speed
    float lineLocalZPos = 10;             ///< m: the depth about which each line trembles
    float deltaZ = 0.5f;                  ///< m either way
    float deltaRot = 0.5f;                ///< degrees of roll either way
    float velocityForMaxEffect = 20;      ///< m/s
    float velocityForEnableEffect = 5;    ///< m/s

    static void Describe(Fields<SpeedEffect>& fields);

private:
    void OnFrame() override;

    RandomStream tremble;
};

}  // namespace Game::Effects
