/*
 * Clones an object tree in two passes. The first creates the objects and components and enters
 * each original with its counterpart in a CopyMap; the second copies the fields and passes that
 * map along for the references. The copy is placed while still dormant and enters the world last,
 * and an error in either pass discards it.
 */
#include "platform/scene/Instantiate.h"

#include "platform/scene/World.h"

namespace Platform {
namespace {

/// Objects and components first, so that every reference finds its target when the fields follow.
void CopyStructure(const SceneObject& original, SceneObject& copy, CopyMap& copies) {
    copies[&original] = &copy;
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPose(original.LocalPose());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.ComponentList()) copies[component.get()] = &copy.Add(component->Type());
    for (const SceneObject* child : original.ChildList()) {
        CopyStructure(*child, SceneObject::Create(child->Name(), copy), copies);
    }
}

void CopyFields(const SceneObject& original, const CopyMap& copies) {
    for (const auto& component : original.ComponentList()) {
        component->Type().Copy(InstanceOf(*copies.at(component.get())), InstanceOf(*component), copies);
    }
    for (const SceneObject* child : original.ChildList()) CopyFields(*child, copies);
}

}  // namespace

SceneMember& InstantiateMember(const SceneMember& original, const Placement& placement) {
    World& world = World::Current();
    SceneObject& copy = world.CreateDormant(original.Object().Name() + "(Clone)");
    CopyMap copies;
    try {
        CopyStructure(original.Object(), copy, copies);
        CopyFields(original.Object(), copies);
    } catch (...) {
        world.Discard(copy);
        throw;
    }

    if (placement.Active) copy.SetActive(*placement.Active);
    // The parent is not attached until BringIn, so the world pose is first turned into the
    // parent's space. Under an unrotated, unscaled parent at x = 10, a world x of 12 becomes a
    // local x of 2.
    if (const std::optional<Pose>& at = placement.At) {
        const Ref<SceneObject> parent = placement.Parent;
        copy.SetWorldPose(parent ? Pose{parent->ToLocalPoint(at->Position), Inverse(parent->Rotation()) * at->Rotation}
                                 : *at);
    }
    world.BringIn(copy, placement.Parent);
    // The original may be a component, so the map is asked for its counterpart rather than
    // returning the root.
    return *copies.at(&original);
}

}  // namespace Platform
