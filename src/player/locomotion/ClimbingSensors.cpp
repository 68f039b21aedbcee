/*
 * Casts two parallel rays to tell a wall from the edge of its top: both hits mean a wall, the
 * lower one alone means the top. A wall just seen is still reported for some checks, so the result
 * depends on how often the check runs. A jump off the wall turns the check off until a delayed
 * call.
 */
#include "player/locomotion/ClimbingSensors.h"

#include "platform/physics/Physics.h"

namespace Game::Character {
namespace {

constexpr float MemoryTime = 0.5f;  ///< s without a check after which the last wall is forgotten

}  // namespace

void ClimbingSensors::Describe(Fields<ClimbingSensors>& fields) {
    fields.Add("TopPoint", &ClimbingSensors::TopPoint);
    fields.Add("BottomPoint", &ClimbingSensors::BottomPoint);
    fields.Add("playerTransform", &ClimbingSensors::playerTransform);
    fields.Add("HookLayerMask", &ClimbingSensors::HookLayerMask);
    fields.Add("RaycastLength", &ClimbingSensors::RaycastLength);
    fields.Add("maxNoWallTick", &ClimbingSensors::maxNoWallTick);
    fields.Add("disableTime", &ClimbingSensors::disableTime);
    fields.Watch("prevHasWall", &ClimbingSensors::prevHasWall);
    fields.Watch("timer", &ClimbingSensors::timer);
    fields.Watch("disabled", &ClimbingSensors::disabled);
}

bool ClimbingSensors::CheckWall() {
    if (disabled || Time::Now() > lastCheckTime + MemoryTime) prevHasWall = false;
    if (disabled) return false;

    const bool top = Hits(*TopPoint), bottom = Hits(*BottomPoint);
    shouldClimbToTop = bottom && !top;
    bool hasWall = top && bottom;
    // Grace needs a wall that was reported before, so a lone lower hit does not begin it. With 10
    // allowed and the timer at 0, ten checks still give true, and the eleventh gives false and
    // sets the timer back to 0.
    if (!hasWall && prevHasWall) {
        hasWall = timer < maxNoWallTick;
        timer = hasWall ? timer + 1 : 0;
    }
    prevHasWall = hasWall;
    lastCheckTime = Time::Now();
    return hasWall;
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter(disableTime, &ClimbingSensors::EnableSensors);
}

bool ClimbingSensors::Hits(const SceneObject& origin) const {
    const QueryFilter walls{HookLayerMask, Triggers::Ignore};
    return Physics::Raycast(origin.Position(), playerTransform->Forward(), RaycastLength, walls).has_value();
}

}  // namespace Game::Character
