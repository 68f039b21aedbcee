/*
 * Makes scene objects, passes the on/off state down the tree and delivers hooks to components. A
 * switch takes two passes: SpreadActive settles the flags of the subtree and collects the
 * components concerned, then RefreshActive lets each one catch up. Add keeps `hooks` equal to the
 * union of what the components listen to, which lets Notify return early. Destroy merely queues
 * the object; the world ends it later in DestroyDoomed.
 */
#include "platform/scene/detail/WorldState.h"

namespace Platform {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    object = this;
    type = &TypeOf<SceneObject>();
}

// Defined here because the header only declares Component, and deleting the owned components needs
// the complete type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // The object stays dormant until its layer is set, so BringIn switches on an object that
    // already has its parent's layer.
    SceneObject& created = World::Current().CreateDormant(std::move(name));
    if (parent) created.layer = parent->layer;
    World::Current().BringIn(created, parent);
    return created;
}

void SceneObject::Describe(Fields<SceneObject>& fields) {
    fields.Watch("name", &SceneObject::name);
    fields.Watch("tag", &SceneObject::tag);
    fields.Watch("layer", &SceneObject::layer);
    fields.Watch("active", &SceneObject::IsActive, &SceneObject::SetActive);
    fields.Watch("position", &SceneObject::Position, &SceneObject::SetPosition);
    fields.Watch("rotation", &SceneObject::Rotation, &SceneObject::SetRotation);
    fields.Watch("forward", &SceneObject::Forward);
    fields.Watch("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    fields.Watch("localRotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
    fields.Watch("localScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    fields.Watch("childCount", &SceneObject::ChildCount);
    fields.Method("SetActive", &SceneObject::SetActive);
    fields.Method("Destroy", &SceneObject::Destroy);
}

void SceneObject::SetLayer(int number) {
    if (number < 0 || number >= LayerCount) throw Error("there is no layer {}", number);
    if (std::exchange(layer, number) != number) Notify(Hook::LayerChanged, &Component::OnLayerChanged);
}

void SceneObject::SetActive(bool on) {
    // Setting the same value again is silent. Under an inactive parent a real change still tells
    // the parent's components, but SpreadActive then finds `active` unchanged and stops.
    if (std::exchange(activeSelf, on) == on) return;
    if (parent) parent->Notify(Hook::ChildrenChanged, &Component::OnChildrenChanged);
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // Every flag is set before the first hook runs. A hook may switch anything again, so each component is only
    // asked to catch up with the state that it finds when its turn comes.
    std::vector<Component*>& switched = WorldState().Switched;
    // The list is shared by nested calls, each using the part from its own `first`. If an outer
    // call has entries 0 to 2 and a hook switches another object, the inner call starts at 3 and
    // cuts the list back to 3 before returning. The loop goes by index because such a call may
    // reallocate the list.
    const size_t first = switched.size();
    SpreadActive(parent ? parent->active : !dormant, switched);
    for (size_t i = first; i < switched.size(); ++i) switched[i]->Refresh();
    switched.resize(first);
}

void SceneObject::SpreadActive(bool parentActive, std::vector<Component*>& changed) {
    // An unchanged flag ends the descent, since the children depend on this object's `active` and
    // their own switch. Past this line the flag has changed, so an inactive object has just been
    // switched off.
    if (std::exchange(active, parentActive && activeSelf) == (parentActive && activeSelf)) return;
    if (!active) ++deactivations;
    if (Time::InPhysicsStep()) placedInStep = Time::StepCount();
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : children) child->SpreadActive(active, changed);
}

void SceneObject::Destroy() {
    if (IsTemplate()) throw Error("the template {} cannot be destroyed", Path());
    WorldState().DoomedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
    WorldState().DelayedCalls.Add(*this, {this, &SceneObject::Destroy}, seconds);
}

void SceneObject::KeepAcrossScenes() {
    // DestroyRoots looks at `kept` on roots alone, so the flag would protect nothing further down.
    SetParent(nullptr);
    kept = true;
}

Component& SceneObject::Add(const TypeInfo& componentType) {
    if (!componentType.MakeComponent) throw Error("a {} cannot be added to an object", componentType.Name);
    std::unique_ptr<Component> made = componentType.MakeComponent();
    Component& component = *components.emplace_back(std::move(made));
    component.object = this;
    component.type = &componentType;
    component.hooks = componentType.Hooks;

    std::vector<Component*>& ofType = WorldState().ComponentsByType[&componentType];
    // RemoveAt needs this position to take the component out of the list without a search.
    component.indexInType = static_cast<int>(ofType.size());
    ofType.push_back(&component);

    // The union must include the new component before Refresh, whose hooks may already cause
    // notifications.
    RefreshHooks();
    component.Refresh();
    return component;
}

void SceneObject::RefreshHooks() {
    // Built afresh, so that bits heard only by a removed component disappear: 01 and 10 give 11,
    // and 01 again once the second is gone.
    hooks = {};
    for (const auto& component : components) hooks.Bits |= component->hooks.Bits;
    if (Hears(Hook::Moved)) WatchMoves();
}

void SceneObject::Notify(Hook hook, void (Component::*method)()) {
    if (!Hears(hook)) return;
    // The size is read on each turn, so a component added by a hook is reached too. Send instead
    // fixes its count at the start.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.live && component.hooks.Has(hook)) Guarded(&component, [&] { (component.*method)(); });
    }
}

template <class Argument>
void SceneObject::Send(Hook hook, void (Component::*method)(Argument&), Argument& argument) {
    // Stops as soon as a handler switches the object off. Components added meanwhile do not
    // receive this event.
    for (size_t i = 0, count = components.size(); i < count && active; ++i) {
        Component& component = *components[i];
        if (component.hooks.Has(hook)) Guarded(&component, [&] { (component.*method)(argument); });
    }
}

void SceneObject::SendContact(Hook hook, const Contact& contact) {
    if (hook == Hook::ContactEnter) Send(hook, &Component::OnContactEnter, contact);
    if (hook == Hook::ContactStay) Send(hook, &Component::OnContactStay, contact);
    if (hook == Hook::ContactExit) Send(hook, &Component::OnContactExit, contact);
}

void SceneObject::SendTrigger(Hook hook, Collider& other) {
    if (hook == Hook::TriggerEnter) Send(hook, &Component::OnTriggerEnter, other);
    if (hook == Hook::TriggerStay) Send(hook, &Component::OnTriggerStay, other);
    if (hook == Hook::TriggerExit) Send(hook, &Component::OnTriggerExit, other);
}

}  // namespace Platform
