#include "platform/physics/detail/Link.h"

#include "platform/physics/detail/Body.h"

namespace Platform::Dynamics {
namespace {

/// The share of an error that one step mends.
constexpr float Mending = 0.25f;
// However wrong the pose that a ragdoll wakes in, it is put right gently. In m/s and rad/s.
constexpr float FastestPull = 3;
constexpr float FastestTurn = 3;
/// rad. A limit that is farther off than this cannot be reached within a step.
constexpr float OutOfReach = 0.6f;

float MendingSpeed(float error, float fastest) {
    return Clamp(-error * Mending / StepLength, -fastest, fastest);
}

JointRow Turning(Vec3 axis, float speed) {
    return {.First = axis, .Second = -axis, .Speed = speed};
}

/// Keeps the turn about `axis` from using up more than `room` radians.
void AddLimit(std::vector<JointRow>& rows, Vec3 axis, float room) {
    if (room > OutOfReach) return;
    rows.push_back(Turning(axis, room > 0 ? room / StepLength : MendingSpeed(-room, FastestTurn)));
    rows.back().Most = 0;
}

void AddFriction(std::vector<JointRow>& rows, Vec3 axis, float torque) {
    if (torque > 0)
        rows.push_back({.First = axis, .Second = -axis, .Least = -torque * StepLength, .Most = torque * StepLength});
}

void AddSwing(std::vector<JointRow>& rows, const Joint::Freedom& freedom, Vec3 axis, Vec3 cone) {
    const float angle = std::atan2(Length(Cross(cone, axis)), Dot(cone, axis));
    const Vec3 hinge = Normalized(Cross(cone, axis)), side = Perpendicular(axis);
    for (const Vec3& across : {side, Cross(axis, side)}) {
        if (freedom.Swing > 0) {
            AddFriction(rows, across, freedom.Friction);
        } else {
            rows.push_back(Turning(across, MendingSpeed(Dot(hinge, across) * angle, FastestTurn)));
        }
    }
    if (freedom.Swing > 0 && hinge != Zero) AddLimit(rows, hinge, Radians(freedom.Swing) - angle);
}

/// `turn` takes the middle of the joint's reach to where it is now.
void AddTwist(std::vector<JointRow>& rows, const Joint::Freedom& freedom, Quat turn, Vec3 axis, Vec3 cone) {
    const float middle = (freedom.MinTwist + freedom.MaxTwist) / 2, play = Radians(freedom.MaxTwist - middle);
    const float degrees = Degrees(2 * std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), cone), turn.w));
    const float twist = Radians(DeltaAngle(middle, degrees));
    // Turning about this changes the twist and leaves the swing alone.
    const Vec3 between = Normalized(axis + cone);
    if (play <= 0) return rows.push_back(Turning(between, MendingSpeed(twist, FastestTurn)));
    AddFriction(rows, axis, freedom.Friction);
    if (play >= Pi) return;
    AddLimit(rows, between, play - twist);
    AddLimit(rows, -between, play + twist);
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

void Link::Prepare() {
    if (!ConnectedAnchor || !RestRotation) RememberRest();
    firstPivot = Owner->Anchor * Owner->Object().WorldScale();
    secondPivot = *ConnectedAnchor * (Second ? Second->Owner->Object().WorldScale() : One);
}

Pose Link::SecondPose() const {
    return Second ? Second->At : Pose();
}

Vec3 Link::Error() const {
    return First->At * firstPivot - SecondPose() * secondPivot;
}

void Link::AddRows(std::vector<JointRow>& rows) const {
    const Vec3 firstArm = First->At.Rotation * (firstPivot - First->LocalCenter);
    const Vec3 secondArm = Second ? Second->At.Rotation * (secondPivot - Second->LocalCenter) : Zero;
    const Vec3 error = Error();

    const Joint::Freedom freedom = Owner->GetFreedom();
    const Quat middle = SecondPose().Rotation * *RestRotation * FromToRotation(freedom.Axis, freedom.ConeAxis);
    const Vec3 axis = First->At.Rotation * freedom.Axis, cone = middle * freedom.Axis;
    AddSwing(rows, freedom, axis, cone);
    AddTwist(rows, freedom, First->At.Rotation * Inverse(middle), axis, cone);

    // Last, because the solver keeps best what it has done last.
    for (const Vec3& along : {Right, Up, Forward}) {
        rows.push_back(
            {along, Cross(firstArm, along), Cross(along, secondArm), MendingSpeed(Dot(error, along), FastestPull)});
    }
}

}  // namespace Platform::Dynamics
