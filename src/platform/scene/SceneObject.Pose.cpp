/*
 * Derives world poses and scales from local ones on demand. A change marks the object and those
 * below it stale, and the next read recomputes them through the parents. Setters that take world
 * values convert them to the parent's space first. Relative changes go through ChangeLocalPose,
 * which applies them to both ends of a smoothed motion as well.
 */
#include "platform/scene/detail/WorldState.h"

namespace Platform {

const Pose& SceneObject::UpdateWorld() const {
    world = FromParentSpace(local);
    worldScale = InheritedScale() * scale;
    stale = false;
    return world;
}

Pose SceneObject::FromParentSpace(const Pose& pose) const {
    if (!parent) return pose;
    // Has to come before worldScale is read, since it brings a stale parent up to date.
    const Pose& above = parent->WorldPose();
    return above * Pose{pose.Position * parent->worldScale, pose.Rotation};
}

Pose SceneObject::ToParentSpace(const Pose& pose) const {
    if (!parent) return {pose.Position, glm::normalize(pose.Rotation)};
    return {parent->ToLocalPoint(pose.Position), glm::normalize(Inverse(parent->Rotation()) * pose.Rotation)};
}

Vec3 SceneObject::InheritedScale() const {
    const Vec3 above = parent ? parent->WorldScale() : One;
    // An even scale is the same along any axis. An uneven one is measured along each of the
    // object's own axes: a parent scale of (2, 1, 1) seen by a child turned 90 degrees about z
    // gives (1, 2, 1).
    if (above.x == above.y && above.x == above.z) return above;
    const Mat3 axes = glm::mat3_cast(local.Rotation);
    return {Dot(axes[0], above * axes[0]), Dot(axes[1], above * axes[1]), Dot(axes[2], above * axes[2])};
}

Vec3 SceneObject::WorldScale() const {
    if (stale) UpdateWorld();
    return worldScale;
}

Pose SceneObject::SteppedPose() const {
    if (Time::InPhysicsStep()) return WorldPose();
    // A smoothed object contributes the pose at the end of its motion, others their local pose.
    const Pose own = smoothingIndex < 0 ? local : WorldState().Smoothing.ShownMotionOf(*this)->After;
    return parent ? parent->SteppedPose() * Pose{own.Position * parent->WorldScale(), own.Rotation} : own;
}

Vec3 SceneObject::ToLocalPoint(Vec3 point) const {
    const Vec3 size = WorldScale();
    // Division by a scale of 0 has no useful result, so such an axis gives 0.
    return glm::mix(ToLocalDirection(point - Position()) / size, Zero, glm::equal(size, Zero));
}

void SceneObject::SetWorldPose(const Pose& pose) {
    SetLocalPose(ToParentSpace(pose));
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Zero) SetRotation(LookRotation(direction, up));
}

void SceneObject::Translate(Vec3 worldOffset) {
    // A difference of two points in the parent's space can be added to each pose of a motion.
    // Under a parent of scale 2, a world offset of 4 becomes 2.
    const Vec3 offset = parent ? parent->ToLocalPoint(Position() + worldOffset) - local.Position : worldOffset;
    ChangeLocalPose([&](const Pose& pose) { return Pose{pose.Position + offset, pose.Rotation}; });
}

void SceneObject::Rotate(Vec3 degrees) {
    const Quat turn = FromEuler(degrees);
    ChangeLocalPose([&](const Pose& pose) { return Pose{pose.Position, glm::normalize(pose.Rotation * turn)}; });
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    ChangeLocalPose([&](const Pose& pose) {
        const Pose old = FromParentSpace(pose);
        return ToParentSpace({point + turn * (old.Position - point), turn * old.Rotation});
    });
}

// For a smoothed object `change` runs three times, so its result may depend only on the pose it is
// given.
void SceneObject::ChangeLocalPose(FunctionRef<Pose(const Pose&)> change) {
    Smoothing::Motion* motion = WorldState().Smoothing.ShownMotionOf(*this);
    if (!motion) return SetLocalPose(change(local));
    *motion = {this, change(motion->Before), change(motion->After)};
    local = change(local);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 factors) {
    if (std::exchange(scale, factors) != factors) MarkMoved();
}

void SceneObject::MarkMoved() {
    // Set before the hook runs, so that OnMoved reads the new world pose.
    stale = true;
    if (Hears(Hook::Moved)) Notify(Hook::Moved, &Component::OnMoved);
    for (SceneObject* child : children) {
        // Whatever is below a stale child is stale too, so the walk can skip it, unless something
        // there has to hear of every move.
        if (!child->stale || child->watchedBelow) child->MarkMoved();
    }
}

void SceneObject::MarkStale() {
    if (std::exchange(stale, true)) return;
    for (SceneObject* child : children) child->MarkStale();
}

void SceneObject::WatchMoves() {
    // Can stop at the first marked object, because all above it are marked already.
    for (SceneObject* above = this; above && !above->watchedBelow; above = above->parent) above->watchedBelow = true;
}

void SceneObject::TellSmoothing(const Pose& written) {
    WorldState().Smoothing.NoteWrite(*this, written);
}

}  // namespace Platform
