#pragma once

#include "player/rope/RopePointsMaker.h"

namespace Game::RopeNamespace {

enum class State {
    disabled,
    increasing,      ///< it flies out in a coil
    straightening,   ///< the coil is pulled tight
    decreasing,      ///< it is attached, and as long as the way to its target
    dragDecreasing,  ///< it runs back into the hand
};

/// The rope as it is seen: the LineRenderer on its object, from the hand to a target. It moves nothing;
/// AnimationController does that.
class Rope final : public Component {
public:
    Ref<SceneObject> HookPlaceholder;  ///< in the hand
    Ref<SceneObject> Hook;             ///< optional: shown where it holds on, from when it gets there
    float dragDecreasingTime = 0.1f;   ///< s
    RopePointsMaker maker;

    static void Describe(Fields<Rope>& fields);

    // The shots. The rope flies out in `incTime` seconds, and straightens in `strTime` more.

    /// A point within a metre of the hand is ignored.
    void ShootTarget(Vec3 point, float incTime, float strTime);
    /// Its end stays at the object's position plus the offset, or where that was when the object went.
    void ShootMovingTarget(SceneObject& object, Vec3 targetOffset, float incTime, float strTime);
    /// A miss, which comes back by itself.
    void ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime);

    void Decrease();
    /// How much of the line shows, from the hand: 0 to 1.
    void SetRopeExpandProgress(float n);
    /// Hides it at once.
    void Disable();

    bool RopeEnabled() const { return state != State::disabled; }
    Vec3 Target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

private:
    void OnStart() override;
    void OnDisabled() override { Disable(); }
    /// After the animator has put the hand in its place.
    void OnAfterFrame() override;

    void Shoot(float incTime, float strTime);
    void FollowHandAndTarget();
    /// How far a phase has come, from 0 to 1, that begins `delay` seconds after startTime.
    float Progress(float delay, float duration) const;
    /// Stretches the shape from the hand to the target.
    void Show(std::span<const Vec3> shape);
    void PlaceHook();

    State state = State::disabled;
    float startTime = 0;  ///< of the shot, or of the way back
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    bool failShoot = false;
    float t = 0;  ///< how far the phase has come
    Vec3 staticTarget;
    Ref<SceneObject> movingTarget;
    Vec3 offset;
};

}  // namespace Game::RopeNamespace
