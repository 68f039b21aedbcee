#pragma once

#include "platform/physics/PhysicsMaterial.h"

namespace Platform {

class RigidBody;

namespace Dynamics {
struct Geometry;
struct Shape;
class Space;
}  // namespace Dynamics

/// A shape that things touch and queries find. It is part of the nearest body on or above its object, and static when
/// there is none. It can be moved, resized and switched at any time.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    ~Collider() override;

    /// A trigger stops nothing, and reports what overlaps it.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);

    /// None stands for the default material.
    const Asset<PhysicsMaterial>& Material() const { return material; }
    void SetMaterial(Asset<PhysicsMaterial> surface);

    /// None for a static collider.
    Ref<RigidBody> Body() const;

    /// The box along the world's axes that holds it, whether it is switched on or not.
    Bounds WorldBounds() const;

protected:
    Collider();

    /// Writes a field that decides its geometry.
    template <class Value>
    void Reshape(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        NoteChange();
    }

private:
    friend class Dynamics::Space;

    /// In the object's own axes, stretched by `scale`.
    virtual Dynamics::Geometry MakeGeometry(Vec3 scale) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnParentChanged() override { NoteChange(); }
    void OnLayerChanged() override { NoteChange(); }
    void NoteChange();

    Asset<PhysicsMaterial> material;
    bool trigger = false;
    std::unique_ptr<Dynamics::Shape> shape;  ///< from the first time that it is live
};

}  // namespace Platform
