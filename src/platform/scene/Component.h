#pragma once

#include "platform/scene/Callback.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Platform {

class Collider;
struct Contact;

template <class T>
class Fields;

/// A behaviour on a scene object. Override the hooks that it needs; the others cost nothing. A constructor runs for
/// templates too, and before the component has an object, so it does no more than set fields.
class Component : public SceneMember {
public:
    static void Describe(Fields<Component>& fields);

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    /// Enabled and on an active object: true from OnEnabled until OnDisabled.
    bool IsLive() const { return live; }

    /// Removes it from its object at the end of the frame.
    void Destroy();

    /// The object's place in the world.
    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }

    /// Runs a routine to its first wait, and the rest in time. Disabling the component does not stop it; deactivating
    /// the object ends it for good, and on an inactive object it does not start.
    RoutineId Run(Routine routine);
    /// A routine that is running just now goes on to its next wait.
    void Stop(RoutineId routine);
    void StopRoutines();
    bool IsRunning(RoutineId routine) const;

    /// Calls a method of this component, or a lambda, after some game time: never inline, even at 0. The call
    /// survives disabling and deactivation, and ends with the component.
    template <class Self>
    void CallAfter(float seconds, void (Self::*method)()) {
        CallAfter(seconds, Bind(method));
    }
    void CallAfter(float seconds, Callback<> call);

    /// As CallAfter, and again every `period` seconds, but at most once a frame.
    template <class Self>
    void CallEvery(float period, float firstAfter, void (Self::*method)()) {
        CallEvery(period, firstAfter, Bind(method));
    }
    void CallEvery(float period, float firstAfter, Callback<> call);

    template <class Self>
    void CancelCall(void (Self::*method)()) {
        CancelCall(Bind(method));
    }
    void CancelCall(const Callback<>& call);
    void CancelCalls();

    template <class Self>
    bool IsCallPending(void (Self::*method)()) {
        return IsCallPending(Bind(method));
    }
    bool IsCallPending(const Callback<>& call) const;

protected:
    /// At the object's first activation, enabled or not.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first of the three hooks below, and after every OnCreated of a loading scene.
    virtual void OnStart() {}

    // While live, in the order in which the components were created.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnGui() {}

    virtual void OnDisabled() {}
    /// Only if OnCreated has run. Whatever is destroyed in the same frame can still be reached.
    virtual void OnDestroyed() {}

    // On active objects, enabled or not.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*applicationPaused*/) {}
    virtual void OnQuit() {}

    // For the services that mirror the scene, while live. They run inside the change, so they only take note of it.
    /// The pose or scale of this object, or of one above it, was written.
    virtual void OnMoved() {}
    /// This object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place in the order, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class World;
    friend class HookList;
    friend class Routines;
    friend struct Overrides;

    template <class Self>
    Callback<> Bind(void (Self::*method)()) {
        return {static_cast<Self*>(this), method};
    }

    /// Runs whichever of OnCreated, OnEnabled and OnDisabled the switches now call for.
    void Refresh();

    HookSet hooks;   ///< overridden by its type
    HookSet listed;  ///< in which of the world's lists it has an entry
    int routines = 0;
    int indexInType = -1;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool destroyed = false;  ///< its end has begun
};

/// Finds out at compile time which hooks a type overrides. An override that is private cannot be named here at all,
/// and one that is not has the type of its own class.
struct Overrides {
    template <class T>
    static constexpr HookSet Of() {
        HookSet set;
#define PLATFORM_NOTE_HOOK(name)                                              \
    set.Set(                                                                  \
        Hook::name, !requires {                                               \
            { &T::On##name } -> std::same_as<decltype(&Component::On##name)>; \
        })
        PLATFORM_NOTE_HOOK(PhysicsStep);
        PLATFORM_NOTE_HOOK(Frame);
        PLATFORM_NOTE_HOOK(AfterFrame);
        PLATFORM_NOTE_HOOK(Gui);
        PLATFORM_NOTE_HOOK(Start);
        PLATFORM_NOTE_HOOK(ContactEnter);
        PLATFORM_NOTE_HOOK(ContactStay);
        PLATFORM_NOTE_HOOK(ContactExit);
        PLATFORM_NOTE_HOOK(TriggerEnter);
        PLATFORM_NOTE_HOOK(TriggerStay);
        PLATFORM_NOTE_HOOK(TriggerExit);
        PLATFORM_NOTE_HOOK(Moved);
        PLATFORM_NOTE_HOOK(ParentChanged);
        PLATFORM_NOTE_HOOK(ChildrenChanged);
        PLATFORM_NOTE_HOOK(LayerChanged);
#undef PLATFORM_NOTE_HOOK
        return set;
    }
};

}  // namespace Platform

// Every component needs its type's description, if only to be added to an object.
#include "platform/scene/Fields.h"
