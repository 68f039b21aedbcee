#include "platform/scene/detail/Smoothing.h"

namespace Platform {
namespace {

/// Further than this in one step is a jump to another place, not a motion.
constexpr float LongestMove = 5;  // m

/// A coordinate that comes back within this was read and written unchanged.
constexpr float Rounding = 1e-4f;      // m
constexpr float TurnRounding = 1e-3f;  // degrees

}  // namespace

void Smoothing::BeginStep() {
    for (const Motion& motion : motions) {
        if (motion.Object) Release(*motion.Object);
    }
    motions.clear();
}

void Smoothing::EndStep() {
    for (Motion& motion : motions) {
        if (!motion.Object) continue;
        motion.After = motion.Object->local;
        const bool jumped = Distance(motion.Before.Position, motion.After.Position) > LongestMove;
        const bool placed = motion.Object->placedInStep == Time::StepCount();
        if (jumped || placed || motion.Before == motion.After) Release(*motion.Object);
    }
}

void Smoothing::Show(float fraction) {
    for (const auto& [object, before, after] : motions) {
        if (!object) continue;
        object->local.Position = Lerp(before.Position, after.Position, fraction);
        if (before.Rotation != after.Rotation) object->local.Rotation = Lerp(before.Rotation, after.Rotation, fraction);
        object->MarkStale();
    }
}

void Smoothing::NoteWrite(SceneObject& object, const Pose& written) {
    if (Motion* motion = ShownMotionOf(object)) {
        // What a frame changes holds at once and for the next step. What it only writes back goes on moving.
        for (int axis = 0; axis < 3; ++axis) {
            const bool resting = motion->Before.Position[axis] == motion->After.Position[axis];
            if (!resting && std::abs(written.Position[axis] - object.local.Position[axis]) <= Rounding) continue;
            motion->Before.Position[axis] = motion->After.Position[axis] = written.Position[axis];
        }
        const bool turning = motion->Before.Rotation != motion->After.Rotation;
        if (turning && Angle(written.Rotation, object.local.Rotation) <= TurnRounding) return;
        motion->Before.Rotation = motion->After.Rotation = written.Rotation;
    } else if (object.smoothingIndex < 0 && object.active) {
        object.smoothingIndex = static_cast<int>(motions.size());
        motions.push_back({&object, object.local, written});
    }
}

Smoothing::Motion* Smoothing::ShownMotionOf(const SceneObject& object) {
    return object.smoothingIndex >= 0 && !Time::InPhysicsStep() ? &motions[object.smoothingIndex] : nullptr;
}

void Smoothing::Release(SceneObject& object) {
    if (object.smoothingIndex < 0) return;
    if (const Motion* motion = ShownMotionOf(object)) {
        object.local = motion->After;
        object.MarkStale();
    }
    motions[std::exchange(object.smoothingIndex, -1)].Object = nullptr;
}

}  // namespace Platform
