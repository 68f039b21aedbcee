/*
 * Finds a ledge with three rays: one forward for the face, one down behind it for the top, one up
 * from there for headroom. The height of the top above the feet then decides the type. A result
 * can hold points and distances and still have the type None.
 */
#include "player/locomotion/ObstacleHelper.h"

#include "platform/physics/Physics.h"

namespace Game::Character {

void Obstacle::Describe(Fields<Obstacle>& fields) {
    fields.Add("Type", &Obstacle::Type);
    fields.Add("WallPoint", &Obstacle::WallPoint);
    fields.Add("WallNormal", &Obstacle::WallNormal);
    fields.Add("Height", &Obstacle::Height);
    fields.Add("Distance", &Obstacle::Distance);
}

namespace ObstacleHelper {
namespace {

// Metres.
constexpr float HeightObstacleLow = 1, HeightObstacleMid = 1.5f, HeightObstacleHigh = 3;
constexpr float HeightCharacter = 2;
constexpr float ProbeHeight = 0.5f;
constexpr float ProbeDepth = 0.25f;  ///< behind the face, where its top is looked for

constexpr float FloorSlope = 0.2f;  ///< from this upward part of its normal, a surface is no face

const QueryFilter Solids{LayerMask::All(), Triggers::Ignore};

ObstacleType GetType(Vec3 ground, Vec3 wall) {
    using enum ObstacleType;
    if (Physics::Raycast(wall, Up, HeightCharacter, Solids)) return None;
    const float height = wall.y - ground.y;
    // The bounds are exclusive: a top 1.2 m above the ground is medium, one at exactly 1.5 m is
    // high, and from 3 m on the type is None.
    if (height < HeightObstacleLow) return ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleMedium;
    return height < HeightObstacleHigh ? ObstacleHigh : None;
}

}  // namespace

Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask) {
    std::vector<RayHit> hits;
    Physics::RaycastAll(hits, pos + Up * ProbeHeight, dir, maxDistance, {layerMask, Triggers::Ignore});
    const auto face = std::ranges::find_if(hits, [](const RayHit& hit) { return hit.Normal.y < FloorSlope; });
    if (face == hits.end()) return {};
    // The mask chose the face, but the top may be on any layer. With feet at 0, a level direction
    // and maxHeight 3, this ray runs from 3.5 down to 0.5. A top at 1.2 then gives a Height of
    // 2.3, so a higher ledge has a smaller Height.
    const auto top = Physics::Raycast(face->Point + dir * ProbeDepth + Up * maxHeight, Down, maxHeight, Solids);
    if (!top) return {};
    return {GetType(pos, top->Point), top->Point, face->Normal, top->Distance, face->Distance};
}

}  // namespace ObstacleHelper
}  // namespace Game::Character
