/*
 * Finds where a driver can leave the vehicle and whether that place is free, and puts up or takes
 * down the vehicle's obstacle for navigation.
 */
#include "vehicles/DrivableVehicle.h"
#include "foundation/pool/PoolManager.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "vehicles/details/VehicleSpecific.h"

namespace Game::Vehicle {

namespace {

constexpr Vec3 DoorRoomHalfSize{0.2f, 1, 0.2f};  ///< m: where the one who gets out stands
constexpr float DoorRoomHeight = 1.2f;           ///< m above the door's point

}  // namespace

bool DrivableVehicle::PointOnTheLeft(Vec3 pointPosition) const {
    // Written against the right axis: the callers' door points and exit clips are made to match.
    const Vec3 right = Object().Right();
    // A point 1 m along the right axis is 0 m from the first mark and 2 m from the second, so it
    // yields true; a point midway yields false.
    return Distance(pointPosition, Position() + right) < Distance(pointPosition, Position() - right);
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) {
    const size_t index = toLeft ? 1 : 0;
    const auto& points = VehiclePoints.EnterFromPositions;
    // A missing or empty point falls back to the vehicle's own position.
    return index < points.size() && points[index] ? points[index]->Position() : Position();
}

// False means the left side is free; true means it is blocked, and offset then points right, or up
// when the right is blocked too. The offset is written in both cases, as a displacement and not a
// position.
bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<SceneObject> /*driver*/, Vec3& offset,
                                          bool horizontalCheckOnly) {
    const SceneObject& self = Object();
    const float height = VehicleSpecificPrefab ? VehicleSpecificPrefab->MaxHeight : 0;
    const Vec3 origin = self.Position() + self.Up() * (height * 0.5f);
    const QueryFilter filter{blockedLayerMask, Triggers::Ignore};
    const bool leftHit = Physics::Raycast(origin, -self.Right(), ExitLeftMinDistance, filter).has_value();

    bool boxFree = true;
    const auto& points = VehiclePoints.EnterFromPositions;
    // The box tests the standing room at the door, which the thin ray can miss.
    if (!horizontalCheckOnly && !points.empty() && points[0]) {
        const Vec3 center = points[0]->Position() + self.Up() * DoorRoomHeight;
        boxFree = !Physics::AnyInBox(center, DoorRoomHalfSize, self.Rotation(), filter);
    }
    if (boxFree && !leftHit) {
        offset = -self.Right() * ExitLeftMinDistance;
        return false;
    }
    const bool rightHit = Physics::Raycast(origin, self.Right(), ExitRightMinDistance, filter).has_value();
    offset = rightHit ? self.Up() * ExitUpMinDistance : self.Right() * ExitRightMinDistance;
    return true;
}

// False means an obstacle was already there. Without a boxSource the new one keeps its default
// size.
bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    NavigationObstacle& added = Object().Add<NavigationObstacle>();
    if (boxSource) {
        added.SetSize(boxSource->Size());
        added.SetCenter(boxSource->Center());
    }
    obstacle = added;
    return true;
}

// Emptying the field makes a second call do nothing and lets AddObstacle add anew.
void DrivableVehicle::RemoveObstacle() {
    if (const Ref<NavigationObstacle> marked = std::exchange(obstacle, nullptr)) marked->Destroy();
}

}  // namespace Game::Vehicle
