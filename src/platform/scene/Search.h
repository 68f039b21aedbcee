#pragma once

#include "platform/scene/Component.h"

// Searches of the whole scene. Templates are never found.
namespace Platform {

/// In the order of creation.
std::vector<Component*> FindComponents(FunctionRef<bool(Component&)> isOfType, Inactive inactive);
Component* FindComponent(FunctionRef<bool(Component&)> isOfType, Inactive inactive);

/// The oldest component that is a T, which may be a base class or an interface.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    return dynamic_cast<T*>(FindComponent([](Component& c) { return Match<T>(c) != nullptr; }, inactive));
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (Component* found : FindComponents([](Component& c) { return Match<T>(c) != nullptr; }, inactive)) {
        all.emplace_back(dynamic_cast<T*>(found));
    }
    return all;
}

/// By a path whose first name is that of an object at the top of the tree or, failing that, anywhere in it.
Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

/// Among active objects, in the order of the tree.
Ref<SceneObject> FindTagged(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag);

}  // namespace Platform
