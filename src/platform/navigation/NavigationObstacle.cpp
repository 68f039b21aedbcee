/*
 * Remembers the box that an obstacle has cut out of the mesh, and decides when it is out of date.
 * New measures or enabling drop the box and ask for a carve at once, while a move just raises a
 * flag that Navigation acts on after a while.
 */
#include "platform/navigation/NavigationObstacle.h"

#include "platform/navigation/Navigation.h"

namespace Platform {
namespace {

constexpr float LeastMove = 0.1f;  ///< m
constexpr float LeastTurn = 3;     ///< degrees

}  // namespace

void NavigationObstacle::Describe(Fields<NavigationObstacle>& fields) {
    fields.Add("Center", &NavigationObstacle::Center, &NavigationObstacle::SetCenter);
    fields.Add("Size", &NavigationObstacle::Size, &NavigationObstacle::SetSize);
}

void NavigationObstacle::SetCenter(Vec3 point) {
    if (std::exchange(center, point) != point) CarveAnew();
}

void NavigationObstacle::SetSize(Vec3 lengths) {
    if (std::exchange(size, lengths) != lengths) CarveAnew();
}

NavigationVolume NavigationObstacle::Volume() const {
    const float yaw = Object().Euler().y;
    // The yaw is taken out of the rotation, and the box grows to hold the tilt that is left. A
    // unit cube turned by 45 degrees keeps its size; tipped forward by 45 degrees it becomes about
    // 1 x 1.41 x 1.41.
    const Mat4 tilt = ToMatrix({Zero, AngleAxis(-yaw, Up) * Rotation()}, Object().WorldScale());
    return {Object().ToWorldPoint(center), Bounds::Around(Zero, glm::abs(size)).Transformed(tilt).Size(), yaw};
}

const NavigationVolume& NavigationObstacle::Hole(bool followsMoves) {
    if (hole && !followsMoves) return *hole;
    const NavigationVolume now = Volume();
    // Compared with the box last cut out, not with the last position, so slow drift adds up: two
    // moves of 0.06 m pass the limit together.
    if (!hole || Distance(hole->Center, now.Center) > LeastMove || Distance(hole->Size, now.Size) > LeastMove ||
        std::abs(DeltaAngle(hole->Yaw, now.Yaw)) > LeastTurn) {
        hole = now;
    }
    return *hole;
}

void NavigationObstacle::CarveAnew() {
    // Without a remembered box, Hole measures again even when moves are not being followed.
    hole.reset();
    if (IsLive()) Navigation::Current().obstaclesChanged = true;
}

void NavigationObstacle::OnEnabled() {
    Navigation::Current().obstacles.push_back(this);
    CarveAnew();
}

void NavigationObstacle::OnDisabled() {
    std::erase(Navigation::Current().obstacles, this);
    Navigation::Current().obstaclesChanged = true;
}

void NavigationObstacle::OnMoved() {
    Navigation::Current().obstaclesMoved = true;
}

}  // namespace Platform
