#include "platform/physics/detail/Link.h"

#include "platform/physics/detail/Body.h"

namespace Platform::Dynamics {
namespace {

/// The share of an error that one step mends.
constexpr float Mending = 0.25f;
/// The share of a step's impulses from which the next one starts.
constexpr float Carried = 0.85f;
// However wrong the pose that a ragdoll wakes in, it is put right gently. In m/s and rad/s.
constexpr float FastestPull = 3;
constexpr float FastestTurn = 3;
/// Degrees by which a joint may be forced past its limits.
constexpr float Strain = 15;
/// rad. A limit that is farther off than this cannot be reached within a step.
constexpr float OutOfReach = 0.6f;

float MendingSpeed(float error, float fastest) {
    return Clamp(-error * Mending / StepLength, -fastest, fastest);
}

/// Degrees that a rotation turns about an axis.
float TwistOf(Quat turn, Vec3 axis) {
    return Degrees(2 * std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), axis), turn.w));
}

JointRow Lock(Vec3 axis, float error) {
    return {Zero, axis, -axis, MendingSpeed(error, FastestTurn), -Infinity, Infinity};
}

/// Keeps the turn about `axis` from using up more than `room` radians.
JointRow Limit(Vec3 axis, float room) {
    if (room > OutOfReach || axis == Zero) return {};
    return {Zero, axis, -axis, room > 0 ? room / StepLength : MendingSpeed(-room, FastestTurn), -Infinity, 0};
}

JointRow Friction(Vec3 axis, float torque) {
    return {Zero, axis, -axis, 0, -torque * StepLength, torque * StepLength};
}

/// `side` is at a right angle to `axis`, and turns with the body.
std::array<JointRow, 3> SwingRows(const Joint::Freedom& freedom, Vec3 axis, Vec3 side, Vec3 cone) {
    const float angle = std::atan2(Length(Cross(cone, axis)), Dot(cone, axis));
    const Vec3 hinge = Normalized(Cross(cone, axis)), front = Cross(axis, side);
    if (freedom.Swing <= 0) return {Lock(side, Dot(hinge, side) * angle), Lock(front, Dot(hinge, front) * angle)};
    return {Friction(side, freedom.Friction), Friction(front, freedom.Friction),
            Limit(hinge, Radians(freedom.Swing) - angle)};
}

/// `turn` takes the middle of the joint's reach to where it is now.
std::array<JointRow, 3> TwistRows(const Joint::Freedom& freedom, Quat turn, Vec3 axis, Vec3 cone) {
    const float middle = (freedom.MinTwist + freedom.MaxTwist) / 2, play = Radians(freedom.MaxTwist - middle);
    const float twist = Radians(DeltaAngle(middle, TwistOf(turn, cone)));
    // Turning about this changes the twist and leaves the swing alone.
    const Vec3 between = Normalized(axis + cone);
    if (play <= 0) return {Lock(between, twist)};
    if (play >= Pi) return {Friction(axis, freedom.Friction)};
    return {Friction(axis, freedom.Friction), Limit(between, play - twist), Limit(-between, play + twist)};
}

}  // namespace

Ref<RigidBody> Link::FindConnected() const {
    const Ref<SceneObject> parent = Owner->Object().Parent();
    return Owner->Connected || !parent ? Owner->Connected : parent->GetInParents<RigidBody>();
}

void Link::RememberRest() {
    const SceneObject& own = Owner->Object();
    const Ref<RigidBody> connected = FindConnected();
    const Pose there = connected ? connected->Object().SteppedPose() : Pose();
    const Pose relative = Inverse(there) * own.SteppedPose();
    const Vec3 scale = connected ? connected->Object().WorldScale() : One;
    if (!ConnectedAnchor) ConnectedAnchor = relative * (Owner->Anchor * own.WorldScale()) / scale;
    if (!RestRotation) RestRotation = relative.Rotation;
}

void Link::PlacePivots() {
    if (!ConnectedAnchor || !RestRotation) RememberRest();
    firstPivot = Owner->Anchor * Owner->Object().WorldScale();
    secondPivot = *ConnectedAnchor * (Second ? Second->Owner->Object().WorldScale() : One);
}

Pose Link::SecondPose() const {
    return Second ? Second->At : Pose();
}

Quat Link::Middle(const Joint::Freedom& freedom) const {
    return SecondPose().Rotation * *RestRotation * FromToRotation(freedom.Axis, freedom.ConeAxis);
}

void Link::Straighten() const {
    if (!strained) return;
    const Joint::Freedom freedom = Owner->GetFreedom();
    const Quat middle = Middle(freedom), turn = Inverse(middle) * First->At.Rotation;
    const float center = (freedom.MinTwist + freedom.MaxTwist) / 2, play = freedom.MaxTwist - center + Strain;
    const float twist = center + Clamp(DeltaAngle(center, TwistOf(turn, freedom.Axis)), -play, play);
    const Vec3 axis = RotateTowards(freedom.Axis, turn * freedom.Axis, freedom.Swing + Strain);
    const Quat allowed = middle * FromToRotation(freedom.Axis, axis) * AngleAxis(twist, freedom.Axis);
    First->At.Rotation = glm::normalize(allowed);
}

Vec3 Link::Error() const {
    return First->At * firstPivot - SecondPose() * secondPivot;
}

void Link::Constrain() {
    PlacePivots();
    const Vec3 firstArm = First->At.Rotation * (firstPivot - First->LocalCenter);
    const Vec3 secondArm = Second ? Second->At.Rotation * (secondPivot - Second->LocalCenter) : Zero;
    const Vec3 error = Error();

    const Joint::Freedom freedom = Owner->GetFreedom();
    const Quat middle = Middle(freedom);
    const Vec3 axis = First->At.Rotation * freedom.Axis, cone = middle * freedom.Axis;
    const Vec3 side = First->At.Rotation * Perpendicular(freedom.Axis);

    HasFriction = freedom.Friction > 0;
    strained = false;
    auto next = Rows.begin();
    const auto set = [&](JointRow row) {
        row.Impulse = Clamp(next->Impulse * Carried, row.Least, row.Most);
        strained = strained || (row.Linear == Zero && std::abs(row.Speed) == FastestTurn);
        *next++ = row;
    };
    std::ranges::for_each(SwingRows(freedom, axis, side, cone), set);
    std::ranges::for_each(TwistRows(freedom, First->At.Rotation * Inverse(middle), axis, cone), set);
    // Last, because the solver keeps best what it has done last.
    for (const Vec3& along : {Right, Up, Forward}) {
        const float speed = MendingSpeed(Dot(error, along), FastestPull);
        set({along, Cross(firstArm, along), Cross(along, secondArm), speed, -Infinity, Infinity});
    }
}

}  // namespace Platform::Dynamics
