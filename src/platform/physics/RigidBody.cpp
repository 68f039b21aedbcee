/*
 * Gives access to a Dynamics::Body, which holds the state of motion and the settings, and tells
 * the Space of changes that matter to it. Pushes are summed in Queued, while velocities are
 * written at once. Settings that bear on mass or rest go through Retune, which has the Space take
 * note. The Space hears of changes only while the body is live; before that, values are just
 * stored, and OnEnabled hands the body over.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/detail/Space.h"

namespace Platform {
namespace {

using Dynamics::Body;
using Dynamics::Space;

/// One number that is none would spread to everything that the body touches.
Vec3 Checked(Vec3 vector, std::string_view what) {
    if (!IsFinite(vector)) throw Error("a body was given the {} {}", what, vector);
    return vector;
}

/// A push that found the body inactive at its step must not throw it when it next leaves the pool.
void DropMissedPushes(Body& body) {
    // Pushes queued in step 7 survive if the body is enabled in step 7, but are dropped if that
    // happens in a later one.
    if (std::exchange(body.QueuedInStep, Time::StepCount()) != Time::StepCount()) body.Queued = {};
}

/// Adds a push to whichever of the two sums its kind belongs in.
void Queue(Body& body, Vec3 push, Push kind, Vec3& impulse, Vec3& change) {
    // The check comes first, so a push that is not finite throws even for a kinematic body, which
    // otherwise ignores pushes.
    if (Checked(push, "push") == Zero || body.IsKinematic) return;
    if (!body.IsLive) DropMissedPushes(body);
    // Force and Acceleration are rates: with steps of 0.02 s, 10 N adds 0.2 N·s. The other two
    // kinds are added whole.
    const bool lastsAStep = kind == Push::Force || kind == Push::Acceleration;
    (kind == Push::Force || kind == Push::Impulse ? impulse : change) += lastsAStep ? push * Time::StepLength : push;
    body.Owner->Wake();
}

void Write(Body& body, Vec3& velocity, Vec3 written) {
    if (body.IsKinematic || (velocity == Zero && written == Zero)) return;
    velocity = Checked(written, "velocity");
    // Writing zero stops the body but does not wake it.
    if (written != Zero) body.Owner->Wake();
}

/// Writes a setting on which the body's mass or rest depends.
template <class Value>
void Retune(Body& body, Value& setting, const Value& value) {
    if (std::exchange(setting, value) != value && body.IsLive) Space::Current().NoteReshaped(body);
}

}  // namespace

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("Mass", &RigidBody::Mass, &RigidBody::SetMass, Above(0));
    fields.Add("Drag", &RigidBody::Drag, &RigidBody::SetDrag, AtLeast(0));
    fields.Add("AngularDrag", &RigidBody::AngularDrag, &RigidBody::SetAngularDrag, AtLeast(0));
    fields.Add("MaxAngularSpeed", &RigidBody::MaxAngularSpeed, &RigidBody::SetMaxAngularSpeed, AtLeast(0));
    fields.Add("UsesGravity", &RigidBody::UsesGravity, &RigidBody::SetUsesGravity);
    fields.Add("IsKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic);
    fields.Add("FrozenRotation", &RigidBody::FrozenRotation, &RigidBody::SetFrozenRotation);
    // Reads the chosen centre and not CenterOfMass(), so that a centre worked out from the
    // colliders is not taken for a chosen one.
    fields.Add(
        "CenterOfMass", [](RigidBody& self) { return self.body->ChosenCenter; }, &RigidBody::SetCenterOfMass);
    fields.Watch("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity);
    fields.Watch("angularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity);
    fields.Watch("speed", [](RigidBody& self) { return Length(self.Velocity()); });
    fields.Watch("mass", &RigidBody::Mass, &RigidBody::SetMass);
    fields.Watch("asleep", &RigidBody::IsAsleep);
    fields.Method("AddImpulse", &RigidBody::AddImpulse);
}

RigidBody::RigidBody() : body(std::make_unique<Body>()) {
    body->Owner = this;
}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const {
    return body->Velocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    Write(*body, body->Velocity, velocity);
}

Vec3 RigidBody::AngularVelocity() const {
    return body->Spin;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    Write(*body, body->Spin, velocity);
}

Vec3 RigidBody::VelocityAt(Vec3 point) const {
    // With a spin of 2 rad/s about y, a point 3 m along x from the centre gains 6 m/s along -z.
    return body->Velocity + Cross(body->Spin, point - WorldCenterOfMass());
}

Vec3 RigidBody::Deflection() const {
    return body->Deflection;
}

void RigidBody::AddForce(Vec3 force, Push kind) {
    Queue(*body, force, kind, body->Queued.Impulse, body->Queued.Velocity);
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, Push kind) {
    AddForce(force, kind);
    // The turn depends on the body's shape even where the push does not depend on its mass.
    const bool ignoresMass = kind == Push::Acceleration || kind == Push::VelocityChange;
    const bool lastsAStep = kind == Push::Force || kind == Push::Acceleration;
    // AddTorque gets a true torque, so a push given per unit of mass is first multiplied by it: 3
    // m/s² on 2 kg pulls at the lever as 6 N.
    const Vec3 torque = Cross(point - WorldCenterOfMass(), ignoresMass ? force * body->Mass : force);
    AddTorque(torque, lastsAStep ? Push::Force : Push::Impulse);
}

void RigidBody::AddTorque(Vec3 torque, Push kind) {
    Queue(*body, torque, kind, body->Queued.AngularImpulse, body->Queued.Spin);
}

void RigidBody::AddExplosion(float strength, Vec3 center, float radius, float lift, Push kind) {
    // WorldCenterOfMass also syncs the space of a live body, and so comes before the shapes'
    // extents are read.
    const Vec3 middle = WorldCenterOfMass(), source = center + Down * lift;
    // Starting from the centre of mass leaves a usable box even when the body has no solid shape.
    Bounds extent{middle, middle};
    for (const Dynamics::Shape* shape : body->Shapes) {
        if (!shape->IsTrigger) extent.Include(shape->Extent);
    }
    // Fading goes by the real centre, not the one lowered by lift. With a radius of 10, a box 4 m
    // away takes 0.6 of the strength.
    const float fade = radius > 0 ? Clamp01(1 - Distance(center, extent.ClosestPoint(center)) / radius) : 1;
    // A source inside the box pushes at the centre of mass, where there is no lever and so no
    // turn.
    const Vec3 point = extent.Contains(source) ? middle : extent.ClosestPoint(source);
    const Vec3 direction = Normalized(point - source);
    // Source and point can coincide, which leaves no direction; the push then goes up.
    AddForceAt((direction == Zero ? Up : direction) * (strength * fade), point, kind);
}

float RigidBody::Mass() const {
    return body->Mass;
}

void RigidBody::SetMass(float kilograms) {
    // Negated so that NaN is turned down too.
    if (!(kilograms > 0)) throw Error("a body's mass must be above zero, and is {}", kilograms);
    Retune(*body, body->Mass, kilograms);
}

float RigidBody::Drag() const {
    return body->Drag;
}

void RigidBody::SetDrag(float perSecond) {
    body->Drag = perSecond;
}

float RigidBody::AngularDrag() const {
    return body->AngularDrag;
}

void RigidBody::SetAngularDrag(float perSecond) {
    body->AngularDrag = perSecond;
}

float RigidBody::MaxAngularSpeed() const {
    return body->MaxAngularSpeed;
}

void RigidBody::SetMaxAngularSpeed(float radiansPerSecond) {
    body->MaxAngularSpeed = radiansPerSecond;
}

bool RigidBody::UsesGravity() const {
    return body->UsesGravity;
}

void RigidBody::SetUsesGravity(bool on) {
    // A sleeping body has to wake for the change to show in how it moves.
    if (std::exchange(body->UsesGravity, on) != on) Wake();
}

bool RigidBody::IsKinematic() const {
    return body->IsKinematic;
}

void RigidBody::SetKinematic(bool on) {
    if (std::exchange(body->IsKinematic, on) == on) return;
    // Halted on a switch either way, so no speed from before carries over.
    body->Halt();
    if (body->IsLive) Space::Current().NoteChanged(*body);
}

Axes RigidBody::FrozenRotation() const {
    return body->Frozen;
}

void RigidBody::SetFrozenRotation(Axes axes) {
    Retune(*body, body->Frozen, axes);
}

Vec3 RigidBody::CenterOfMass() const {
    // Synced first, since LocalCenter follows from the colliders, and these may have changed.
    if (body->IsLive) Space::Current().Sync();
    return body->ChosenCenter.value_or(body->LocalCenter);
}

void RigidBody::SetCenterOfMass(std::optional<Vec3> point) {
    Retune(*body, body->ChosenCenter, point);
}

void RigidBody::ResetInertia() {
    if (body->IsLive) Space::Current().NoteReshaped(*body);
}

bool RigidBody::IsAsleep() const {
    return body->IsDynamic() && !body->IsAwake();
}

void RigidBody::Wake() {
    if (body->IsLive) Space::Current().Wake(body.get());
}

void RigidBody::OnEnabled() {
    // Comes before Add, so that stale pushes are gone once the Space has the body.
    DropMissedPushes(*body);
    Space::Current().Add(*body);
}

void RigidBody::OnDisabled() {
    Space::Current().Remove(*body);
}

void RigidBody::OnMoved() {
    if (body->IsLive) Space::Current().NoteMoved(*body);
}

void RigidBody::OnParentChanged() {
    if (body->IsLive) Space::Current().NoteChanged(*body);
}

}  // namespace Platform
