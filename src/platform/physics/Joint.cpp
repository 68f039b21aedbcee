/*
 * Keeps a joint's working state in a Dynamics::Link, which goes into the current Space when the
 * joint is enabled and comes out when it is disabled. The anchor on the connected side and the
 * rest rotation live in that link, so fields reach them through it and AfterLoad has it remember
 * the rest pose. The kinds of joint differ in their fields and in the limits that GetFreedom
 * builds from them.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/detail/Space.h"

namespace Platform {

using Dynamics::Space;

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("Connected", &Joint::Connected);
    fields.Add("Anchor", &Joint::Anchor);
    // Loading works these two out; they are fields so that a copy has them too.
    fields.Add(
        "ConnectedAnchor", [](Joint& self) { return self.link->ConnectedAnchor; },
        [](Joint& self, std::optional<Vec3> point) { self.link->ConnectedAnchor = point; });
    fields.Add(
        "RestRotation", [](Joint& self) { return self.link->RestRotation; },
        [](Joint& self, std::optional<Quat> rotation) { self.link->RestRotation = rotation; });
    fields.Watch("gap", &Joint::Gap);
}

Joint::Joint() : link(std::make_unique<Dynamics::Link>()) {
    link->Owner = this;
}

Joint::~Joint() = default;

void Joint::AfterLoad() {
    // A joint to the world holds its body wherever that is first put.
    if (link->FindConnected()) link->RememberRest();
}

float Joint::Gap() const {
    // Until the connected side has an anchor there is nothing to measure, so the gap counts as 0.
    if (!link->ConnectedAnchor) return 0;
    const Ref<RigidBody> connected = link->FindConnected();
    const auto place = [](const SceneObject& object, Vec3 point) {
        return object.SteppedPose() * (point * object.WorldScale());
    };
    // Without a connected body the stored anchor is already a point in the world, so it takes no
    // pose or scale.
    const Vec3 there = connected ? place(connected->Object(), *link->ConnectedAnchor) : *link->ConnectedAnchor;
    return Distance(place(Object(), Anchor), there);
}

void Joint::OnEnabled() {
    Space::Current().Add(*link);
}

void Joint::OnDisabled() {
    Space::Current().Remove(*link);
}

void Joint::OnParentChanged() {
    Space::Current().NoteRewired();
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Extends<Joint>();
    fields.Add("Axis", &HingeJoint::Axis);
    fields.Add("Limited", &HingeJoint::Limited);
    fields.Add("MinAngle", &HingeJoint::MinAngle);
    fields.Add("MaxAngle", &HingeJoint::MaxAngle);
    fields.Add("Friction", &HingeJoint::Friction);
}

Joint::Freedom HingeJoint::GetFreedom() const {
    constexpr float Unlimited = 360;
    const Vec3 axis = Normalized(Axis);
    // Both axes are the same and the swing is 0, which leaves only the twist about that axis free.
    return {axis, axis, 0, Limited ? MinAngle : -Unlimited, Limited ? MaxAngle : Unlimited, Friction};
}

void BallJoint::Describe(Fields<BallJoint>& fields) {
    fields.Extends<Joint>();
    fields.Add("Axis", &BallJoint::Axis);
    fields.Add("ConeAxis", &BallJoint::ConeAxis);
    fields.Add("Swing", &BallJoint::Swing);
    fields.Add("Twist", &BallJoint::Twist);
    fields.Add("Friction", &BallJoint::Friction);
}

Joint::Freedom BallJoint::GetFreedom() const {
    // One Twist serves both ways: 20 allows from -20 to 20 degrees.
    return {Normalized(Axis), Normalized(ConeAxis.value_or(Axis)), Swing, -Twist, Twist, Friction};
}

}  // namespace Platform
