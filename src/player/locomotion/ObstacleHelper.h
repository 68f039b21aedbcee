#pragma once

#include "foundation/Game.h"

namespace Game::Character {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vec3 WallPoint;   ///< on its top, a little way in from the edge
    Vec3 WallNormal;  ///< of its face
};

namespace ObstacleHelper {

/// What stands in the way of someone whose feet are at `pos`, if there is room to stand on it.
Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask);

}  // namespace ObstacleHelper
}  // namespace Game::Character
