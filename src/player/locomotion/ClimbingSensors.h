#pragma once

#include "foundation/Game.h"

namespace Game::Character {

/// Feels for a wall in front of a body, with two rays.
class ClimbingSensors final : public Component {
public:
    Ref<SceneObject> TopPoint;
    Ref<SceneObject> BottomPoint;
    Ref<SceneObject> playerTransform;  ///< the rays go along its forward
    LayerMask HookLayerMask;           ///< what can be climbed
    float RaycastLength = 1;           ///< m
    int maxNoWallTick = 10;            ///< checks for which a lost wall is still reported, which gets him over its top
    float disableTime = 1;             ///< s without a wall after a jump off it

    static void Describe(Fields<ClimbingSensors>& fields);

    /// Whether there is a wall. To be asked once in each step.
    bool CheckWall();
    /// In the last check only the lower ray hit.
    bool ShouldClimbToTop() const { return shouldClimbToTop; }
    void DisableSensorsForJumpOffTheWall();

private:
    bool Hits(const SceneObject& origin) const;
    void EnableSensors() { disabled = false; }

    bool prevHasWall = false;
    bool shouldClimbToTop = false;
    bool disabled = false;
    int timer = 0;  ///< checks of grace that have been used
    float lastCheckTime = 0;
};

}  // namespace Game::Character
