/*
 * Draws a rope that flies out from the hand, pulls tight, holds, and runs back. A shot sets the
 * target and the times, and Shoot starts the clock and has the maker coil a curve of the right
 * length. OnAfterFrame then keeps the object at the hand, facing the target, and advances the
 * state by the time since startTime. A hit holds until Decrease, Disable or another shot, while a
 * miss goes straight on to the way back.
 */
#include "player/rope/Rope.h"

#include "platform/render/effects/LineRenderer.h"

namespace Game::RopeNamespace {
namespace {

constexpr float ShortestShot = 1;  ///< m
constexpr std::array Straight{Zero, Forward};

}  // namespace

void Rope::Describe(Fields<Rope>& fields) {
    fields.Add("HookPlaceholder", &Rope::HookPlaceholder);
    fields.Add("Hook", &Rope::Hook);
    fields.Add("dragDecreasingTime", &Rope::dragDecreasingTime);
    fields.Add("maker", &Rope::maker);
    fields.Watch("state", &Rope::state);
    fields.Watch("failShoot", &Rope::failShoot);
    fields.Watch("target", &Rope::staticTarget);
    fields.Watch("t", &Rope::t);
    fields.Watch("RopeEnabled", &Rope::RopeEnabled);
}

void Rope::OnStart() {
    // A shot that came before OnStart must not be hidden by it.
    if (!RopeEnabled()) Disable();
}

void Rope::ShootTarget(Vec3 point, float incTime, float strTime) {
    if (Distance(HookPlaceholder->Position(), point) <= ShortestShot) return;
    movingTarget = nullptr;
    staticTarget = point;
    Shoot(incTime, strTime);
}

void Rope::ShootMovingTarget(SceneObject& object, Vec3 targetOffset, float incTime, float strTime) {
    movingTarget = object;
    offset = targetOffset;
    Shoot(incTime, strTime);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime) {
    // The end hangs on the rope's own object, which follows the hand, so a miss keeps its offset
    // from the hand. The flag is set last because Shoot clears it.
    ShootMovingTarget(Object(), direction * maxDistance, incTime, strTime);
    failShoot = true;
}

void Rope::Shoot(float incTime, float strTime) {
    failShoot = false;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = Time::Now();
    state = State::increasing;
    FollowHandAndTarget();
    Show(maker.CreateCurve(Distance(Position(), Target())));
    t = 0;
    SetRopeExpandProgress(0);
    Require<LineRenderer>().SetEnabled(true);
    PlaceHook();
}

void Rope::Decrease() {
    if (!RopeEnabled()) return;
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::SetRopeExpandProgress(float n) {
    Require<LineRenderer>().Progress = n;
}

void Rope::Disable() {
    state = State::disabled;
    if (const Ref<LineRenderer> line = Get<LineRenderer>()) line->SetEnabled(false);
    PlaceHook();
}

void Rope::OnAfterFrame() {
    if (!RopeEnabled()) return;
    FollowHandAndTarget();
    if (state == State::increasing) {
        t = Progress(0, increasingTime);
        Show(maker.straighteningPoints(0));
        SetRopeExpandProgress(t);
        if (t == 1) state = State::straightening;
    } else if (state == State::straightening) {
        t = Progress(increasingTime, straighteningTime);
        // Once straight, it is one line from the hand to the target.
        Show(t < 1 ? maker.straighteningPoints(t) : std::span<const Vec3>(Straight));
        if (t == 1) state = State::decreasing;
        // Decrease replaces the state set just above, and restarts the clock for the way back.
        if (t == 1 && failShoot) Decrease();
    } else if (state == State::decreasing) {
        Show(Straight);
    } else {
        t = Progress(0, dragDecreasingTime);
        Show(Straight);
        SetRopeExpandProgress(1 - t);
        if (t == 1) Disable();
    }
    PlaceHook();
}

void Rope::FollowHandAndTarget() {
    Object().SetPosition(HookPlaceholder->Position());
    // A target that goes inactive leaves the rope's end at its last place, which the next line
    // stores each frame. The object must already be at the hand, since the end of a miss is
    // measured from it.
    if (movingTarget && !movingTarget->IsActive()) movingTarget = nullptr;
    staticTarget = Target();
    Object().LookAt(staticTarget);
}

float Rope::Progress(float delay, float duration) const {
    // Clamping yields exactly 1 once the time is up, which the tests for t == 1 rely on. A phase
    // without duration is over at once.
    return duration > 0 ? Clamp01((Time::Now() - startTime - delay) / duration) : 1;
}

// Only z is scaled: if a coil made for 10 m now has its target at 12 m, the stretch is 1.2, and a
// point at z = 5 goes to 6 with its radius unchanged. The last point must carry the shape's full
// length.
void Rope::Show(std::span<const Vec3> shape) {
    std::vector<Vec3>& points = Require<LineRenderer>().Points;
    points.clear();
    if (shape.back().z <= 0) return;
    // The hand and the target move on after the shot, and the shape keeps reaching from one to the other.
    const float stretch = Distance(Position(), Target()) / shape.back().z;
    for (Vec3 point : shape) points.push_back({point.x, point.y, point.z * stretch});
}

void Rope::PlaceHook() {
    if (!Hook) return;
    const bool holds = !failShoot && (state == State::straightening || state == State::decreasing);
    Hook->SetActive(holds);
    if (holds) Hook->SetPosition(Target());
}

}  // namespace Game::RopeNamespace
