#pragma once

#include "foundation/Game.h"

namespace Game::Character {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// What the probe found. All zero when it found nothing.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vec3 WallPoint;      ///< on its top, a little way in from the edge
    Vec3 WallNormal;     ///< of its face
    float Height = 0;    ///< m from where the downward ray began to the top
    float Distance = 0;  ///< m from where the forward ray began to the face

    static void Describe(Fields<Obstacle>& fields);
};

namespace ObstacleHelper {

/// What stands in the way of someone whose feet are at `pos`, if there is room to stand on it.
Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask);

}  // namespace ObstacleHelper
}  // namespace Game::Character
