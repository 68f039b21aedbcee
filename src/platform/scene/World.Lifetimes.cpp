/*
 * Brings objects into the scene and takes them out again. Destruction runs in stages:
 * DestroyDoomed empties the queues, BeginEnd marks and collects whatever goes along, FinishEnding
 * runs the last hooks, and FreeEnded unlinks and frees. Memory is released after the hooks, so
 * these can still reach everything that ends with them. Objects and components store their index
 * in the world's lists, which RemoveAt keeps right.
 */
#include "platform/core/Log.h"
#include "platform/scene/detail/WorldState.h"

namespace Platform {
namespace {

/// Fills the gap with the last element, and tells that element its new index.
template <class Pointer, class Owner>
void RemoveAt(std::vector<Pointer>& list, int index, int Owner::*ownIndex) {
    // Removing index 1 from A B C D gives A D C, with D now at 1. The order is lost, but nothing
    // is shifted.
    std::swap(list[index], list.back());
    (*list[index]).*ownIndex = index;
    // Must come after the index is written: when the last element is removed, `list[index]` no
    // longer exists afterwards. In a list that owns its elements this also frees the object.
    list.pop_back();
}

}  // namespace

SceneObject& World::MakeObject(std::string name) {
    // The constructor is private and open to World as a friend, which std::make_unique is not.
    SceneObject& object = *state->Objects.emplace_back(new SceneObject(std::move(name)));
    object.indexInWorld = ObjectCount() - 1;
    return object;
}

SceneObject& World::CreateDormant(std::string name) {
    SceneObject& object = MakeObject(std::move(name));
    object.dormant = true;
    return object;
}

void World::BringIn(SceneObject& dormantRoot, Ref<SceneObject> parent) {
    // RefreshActive takes a root without a parent as active only if it is not dormant, so the flag
    // must go first.
    dormantRoot.dormant = false;
    dormantRoot.Attach(parent.Get());
    dormantRoot.RefreshActive();
}

void World::BringInChildren(SceneObject& dormantHolder) {
    std::vector<Component*> switched;
    // Taking the list out of the holder keeps Discard from deleting the children along with it.
    for (SceneObject* child : std::exchange(dormantHolder.children, {})) {
        child->Attach(nullptr);
        child->SpreadActive(true, switched);
    }
    Discard(dormantHolder);
    // Hooks wait until every child is attached and has its flags, so the first one already finds
    // the whole scene in place.
    for (Component* component : switched) component->Refresh();
}

void World::Discard(SceneObject& dormantRoot) {
    // This may happen inside any callback, even one of a destruction, so it touches none of the world's lists of
    // hooks. Nothing dormant is in them.
    while (!dormantRoot.children.empty()) {
        SceneObject* child = dormantRoot.children.back();
        // Unlinked before the recursive call, which frees the child.
        dormantRoot.children.pop_back();
        Discard(*child);
    }
    for (const auto& component : dormantRoot.components) {
        RemoveAt(state->ComponentsByType[&component->Type()], component->indexInType, &Component::indexInType);
    }
    RemoveAt(state->Objects, dormantRoot.indexInWorld, &SceneObject::indexInWorld);
}

void World::UnloadScene() {
    DestroyRoots(false);
    // What the old scene made as it went must not turn up in the new one.
    DestroyRoots(false);
    // SinceSceneLoad counts from here.
    Time::state.SceneLoadTime = Time::state.FrameTime;
}

void World::Clear() {
    DestroyRoots(true);
    for (const SceneObject* root : state->Roots) Log::Warning("{} is still alive at exit", root->Name());
    DestroyRoots(true);

    // Templates, and whatever keeps making objects as it goes, end without hooks.
    for (const auto& object : state->Objects) {
        for (const auto& component : object->components) {
            component->live = false;
            state->Routines.StopAll(*component);
        }
    }
    state->Routines.Sweep();
    state = std::make_unique<State>();
}

void World::DestroyRoots(bool keptToo) {
    for (SceneObject* root : state->Roots) {
        // Destroy only queues, so the list of roots does not change during this walk.
        if (keptToo || !root->kept) root->Destroy();
    }
    DestroyDoomed();
}

void World::DestroyDoomed() {
    // Hooks may doom further things, so rounds go on until both queues stay empty.
    while (!state->DoomedObjects.empty() || !state->DoomedComponents.empty()) {
        for (const Ref<SceneObject>& object : state->DoomedObjects) {
            if (object) BeginEnd(*object);
        }
        for (const Ref<Component>& component : state->DoomedComponents) {
            if (component) BeginEnd(*component);
        }
        // Cleared before the hooks run. What they doom then waits for the next round; clearing
        // afterwards would drop it.
        state->DoomedObjects.clear();
        state->DoomedComponents.clear();
        FinishEnding();
        FreeEnded();
    }
}

void World::BeginEnd(SceneObject& object) {
    // The flag guards only the entry in the list. Components and children are walked again on a
    // repeated call, which is how FinishEnding finds newcomers.
    if (!std::exchange(object.destroyed, true)) state->EndingObjects.push_back(&object);
    for (const auto& component : object.components) BeginEnd(*component);
    for (SceneObject* child : object.children) {
        if (!child->destroyed) BeginEnd(*child);
    }
}

void World::BeginEnd(Component& component) {
    if (std::exchange(component.destroyed, true)) return;
    state->EndingComponents.push_back(&component);
    state->Routines.StopAll(component);
}

void World::FinishEnding() {
    std::vector<Component*>& ending = state->EndingComponents;
    for (size_t done = 0; done < ending.size();) {
        // Works in batches: with three components the first covers 0 to 2, and if the hooks lead
        // to a fourth, the next covers 3 alone.
        const size_t first = std::exchange(done, ending.size());
        // The whole batch is refreshed before the first OnDestroyed.
        for (size_t i = first; i < done; ++i) ending[i]->Refresh();
        for (size_t i = first; i < done; ++i) {
            if (ending[i]->created) Guarded(ending[i], [&] { ending[i]->OnDestroyed(); });
        }
        // Those hooks may have put new things on or under what is ending, and they end with it.
        for (size_t i = 0; i < state->EndingObjects.size(); ++i) BeginEnd(*state->EndingObjects[i]);
    }
}

void World::FreeEnded() {
    // Routines and hook lists are tidied while the ended components still exist.
    state->Routines.Sweep();
    for (HookList* list : state->HookLists()) list->DropIdle();

    std::erase_if(state->Roots, [](const SceneObject* root) { return root->destroyed; });
    for (SceneObject* object : state->EndingObjects) {
        state->Smoothing.Release(*object);
        // Only the top of an ending subtree has a surviving parent to leave. Links below it vanish
        // with the objects.
        if (object->parent && !object->parent->destroyed) object->Detach();
    }
    for (Component* component : state->EndingComponents) {
        RemoveAt(state->ComponentsByType[&component->Type()], component->indexInType, &Component::indexInType);
        SceneObject& object = component->Object();
        // A destroyed object frees its components itself, in the last loop.
        if (object.destroyed) continue;
        std::erase_if(object.components, [&](const auto& owned) { return owned.get() == component; });
        // The removed component may have been the only one to hear some hook.
        object.RefreshHooks();
    }
    // Objects are freed last, because the loops above still read their parents' and owners'
    // `destroyed` flags.
    for (SceneObject* object : state->EndingObjects) {
        RemoveAt(state->Objects, object->indexInWorld, &SceneObject::indexInWorld);
    }
    state->EndingComponents.clear();
    state->EndingObjects.clear();
}

}  // namespace Platform
