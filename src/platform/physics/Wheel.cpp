/*
 * Links a wheel's settings to the simulation and brings its results back. One axle is made with
 * the wheel and lives as long as it does; enabling and disabling only add it to the current space
 * or remove it. Readings come from what the last step left in that axle.
 */
#include "platform/physics/Wheel.h"

#include "platform/physics/detail/Space.h"

namespace Platform {

using Dynamics::Space;

void Wheel::Describe(Fields<Wheel>& fields) {
    fields.Add("Radius", &Wheel::Radius, &Wheel::SetRadius, Above(0));
    fields.Add("Travel", &Wheel::Travel, &Wheel::SetTravel, AtLeast(0));
    fields.Add("MotorTorque", &Wheel::MotorTorque, &Wheel::SetMotorTorque);
    fields.Add("BrakeTorque", &Wheel::BrakeTorque, &Wheel::SetBrakeTorque);
    fields.Add("SteerAngle", &Wheel::SteerAngle, &Wheel::SetSteerAngle);
    fields.Add("Mass", &Wheel::Mass, Above(0));
    fields.Add("RestAt", &Wheel::RestAt);
    fields.Add("Frequency", &Wheel::Frequency, Above(0));
    fields.Add("Damping", &Wheel::Damping, AtLeast(0));
    fields.Add("Grip", &Wheel::Grip);
    fields.Add("SideGrip", &Wheel::SideGrip);
    fields.Add("Lean", &Wheel::Lean);
    fields.Watch("rpm", &Wheel::Rpm);
    fields.Watch("grounded", &Wheel::IsGrounded);
    fields.Watch("slip", &Wheel::Slip);
}

Wheel::Wheel() : axle(std::make_unique<Dynamics::Axle>()) {
    axle->Owner = this;
}

Wheel::~Wheel() = default;

float Wheel::Rpm() const {
    return axle->Spin * 60 / (2 * Pi);
}

const std::optional<RayHit>& Wheel::GroundHit() const {
    return axle->Ground;
}

Vec2 Wheel::Slip() const {
    return axle->Slip;
}

Pose Wheel::WorldPose() const {
    const Ref<RigidBody> body = axle->Holder ? axle->Holder->Owner : GetInParents<RigidBody>();
    const Quat chassis = body ? body->Rotation() : Rotation();
    // Used until the wheel has rolled: a travel of 0.25 m, RestAt 0.5 and scale 1 put the hub
    // 0.125 m below the mount.
    const float rest = RestAt * travel * std::abs(Object().WorldScale().y);
    const float extension = axle->Holder && axle->HasRolled ? std::max(axle->Extension, 0.f) : rest;
    // Between steps it goes on turning, or it would be seen to stutter.
    const float since = Clamp(static_cast<float>(Time::ExactNow() - axle->TurnedAt), 0, Time::StepLength);
    const float turn = Degrees(axle->Turn + axle->Spin * since);
    // The rightmost turn acts first, so the wheel spins about its own axle, is then steered, and
    // last follows the chassis.
    return {Position() + chassis * Down * extension, chassis * AngleAxis(steerAngle, Up) * AngleAxis(turn, Right)};
}

void Wheel::OnEnabled() {
    Space::Current().Add(*axle);
}

void Wheel::OnDisabled() {
    Space::Current().Remove(*axle);
}

void Wheel::OnParentChanged() {
    Space::Current().NoteRewired();
}

// Rejects NaN and infinity before the field is touched, so the old value survives. Writing an
// equal value wakes nothing, so a script may repeat it each frame and the vehicle can still fall
// asleep.
void Wheel::Set(float& field, float value) {
    if (!std::isfinite(value)) throw Error("a wheel was given the value {}", value);
    if (std::exchange(field, value) != value && axle->Holder) Space::Current().Wake(axle->Holder);
}

}  // namespace Platform
