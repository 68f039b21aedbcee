/*
 * Ties a collider to the physics space: enabling it adds its shape, disabling it removes the
 * shape, and moves or changes in between are passed on. A shape with Serial 0 counts as not being
 * in the space, and nothing is reported for it.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Contact.h"
#include "platform/physics/detail/Space.h"

namespace Platform {

using Dynamics::Space;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("IsTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
    fields.Add("Material", &Collider::Material, &Collider::SetMaterial);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool on) {
    // The flag is stored even when this returns early, so a disabled collider keeps it for later.
    if (std::exchange(trigger, on) == on || !shape || shape->Serial == 0) return;
    // As the other kind of collider, it starts a new life.
    OnDisabled();
    OnEnabled();
}

void Collider::SetMaterial(Asset<PhysicsMaterial> surface) {
    if (material == surface) return;
    material = std::move(surface);
    if (shape && shape->Holder) Space::Current().Wake(shape->Holder);
}

Ref<RigidBody> Collider::Body() const {
    // Starts at the collider's own object and climbs; a disabled body is passed over.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<RigidBody> body = object->Get<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const Dynamics::Geometry geometry = MakeGeometry(Object().WorldScale());
    // Without a solid this is a box of no size at the collider's position.
    return geometry.Solid ? BoundsOf(Object().WorldPose() * *geometry.Solid) : Bounds::Around(Position(), Zero);
}

void Collider::OnEnabled() {
    // The shape outlives being disabled and is used again.
    if (!shape) shape = std::make_unique<Dynamics::Shape>(Dynamics::Shape{.Owner = this});
    Space::Current().Add(*shape);
}

void Collider::OnDisabled() {
    Space::Current().Remove(*shape);
}

void Collider::OnMoved() {
    if (shape && shape->Serial != 0) Space::Current().NoteMoved(*shape);
}

void Collider::NoteChange() {
    if (shape && shape->Serial != 0) Space::Current().NoteChanged(*shape);
}

SceneObject& Contact::OtherObject() const {
    const Ref<RigidBody> body = OtherBody();
    return body ? body->Object() : Other->Object();
}

}  // namespace Platform
