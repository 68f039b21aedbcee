/*
 * Turns a static prop into a rigid body when a collision reaches StayImpulse or a caller pushes it
 * through ReplaceOnDynamic, and puts it back once its object is switched off. ownRigidbody is the
 * state that the methods share: while it is set the prop is dynamic, contacts are ignored and
 * further pushes go to the same body.
 */
#include "city/props/PseudoDynamicObject.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"

namespace Game::GlobalComponent {

void PseudoDynamicObject::Describe(Fields<PseudoDynamicObject>& fields) {
    fields.Add("BodyMass", &PseudoDynamicObject::BodyMass, Above(0));
    fields.Add("StayImpulse", &PseudoDynamicObject::StayImpulse);
    fields.Add("MaxVelocity", &PseudoDynamicObject::MaxVelocity);
    fields.Add("isAnimated", &PseudoDynamicObject::isAnimated);
    fields.Add("IsDebug", &PseudoDynamicObject::IsDebug);
    fields.Watch("alreadyDynamic", &PseudoDynamicObject::IsDynamic);
}

void PseudoDynamicObject::OnContactEnter(const Contact& contact) {
    const Ref<RigidBody> other = contact.OtherBody();
    if (IsDynamic() || !other) return;
    const float impulse = Length(contact.Impulse);
    if (IsDebug) Log::Info("PDO collision impule = {0}", impulse);
    if (impulse < StayImpulse) return;

    // It has just stopped the other like a wall, and gives the speed back.
    other->SetVelocity(contact.RelativeVelocity);
    ReplaceOnDynamic();
}

RigidBody& PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 direction) {
    if (!IsDynamic()) {
        // The animator and the parent let go before the body exists, so that neither moves the
        // prop against the physics.
        SetAnimated(false);
        Object().SetParent(nullptr);
        ownRigidbody = Object().Add<RigidBody>();
        ownRigidbody->SetMass(static_cast<float>(BodyMass));
        Run(ClampSpeed());
    }
    ownRigidbody->AddImpulse(force);
    ownRigidbody->AddTorque(direction, Push::Impulse);
    return *ownRigidbody;
}

Routine PseudoDynamicObject::ClampSpeed() {
    // For RigidbodyClampSpeedPeriod seconds a body that is too fast is slowed but keeps its
    // direction: with MaxVelocity 75, 100 m/s becomes 75. After that no limit applies.
    for (float left = RigidbodyClampSpeedPeriod; left > 0; left -= Time::Delta()) {
        co_await EndOfFrame();
        const Vec3 velocity = ownRigidbody->Velocity();
        if (Length(velocity) > MaxVelocity) ownRigidbody->SetVelocity(Normalized(velocity) * MaxVelocity);
    }
}

void PseudoDynamicObject::OnDisabled() {
    // Disabling the component alone, on an object that is still active, resets nothing.
    if (Object().IsActive() || !IsDynamic()) return;
    // Emptying the reference makes IsDynamic false again, so the next hard hit can start afresh.
    std::exchange(ownRigidbody, nullptr)->Destroy();
    Object().SetWorldPose(initialPose);
    SetAnimated(true);
}

void PseudoDynamicObject::SetAnimated(bool on) {
    if (isAnimated) Require<Animator>().SetEnabled(on);
}

}  // namespace Game::GlobalComponent
