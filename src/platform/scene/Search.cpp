/*
 * Finds components through the world's lists by type, and objects by walking the tree from its
 * roots. Counts decides for both whether an inactive object may be found. The type lists have no
 * useful order, so component searches compare ids, while object searches follow the tree.
 */
#include "platform/scene/Search.h"

#include "platform/core/Text.h"
#include "platform/scene/detail/WorldState.h"

namespace Platform {
namespace {

bool Counts(const SceneObject& object, Inactive inactive) {
    // The cheap flag comes first; IsTemplate has to look up the root.
    return object.IsActive() || (inactive == Inactive::Include && !object.IsTemplate());
}

void VisitComponents(FunctionRef<bool(Component&)> isOfType, Inactive inactive, FunctionRef<void(Component&)> visit) {
    for (const auto& [type, components] : WorldState().ComponentsByType) {
        // Each list holds components of one exact type, so the first answers for the rest. An
        // empty list has no first element to ask.
        if (components.empty() || !isOfType(*components.front())) continue;
        for (Component* component : components) {
            if (Counts(component->Object(), inactive)) visit(*component);
        }
    }
}

/// Depth first, until `take` returns true.
bool VisitObjects(std::span<SceneObject* const> objects, Inactive inactive, FunctionRef<bool(SceneObject&)> take) {
    return std::ranges::any_of(objects, [&](SceneObject* object) {
        // An object that does not count hides its whole subtree. Nothing is lost: below an
        // inactive object everything is inactive, and below a template everything is template.
        return Counts(*object, inactive) && (take(*object) || VisitObjects(object->ChildList(), inactive, take));
    });
}

}  // namespace

std::vector<Component*> FindComponents(FunctionRef<bool(Component&)> isOfType, Inactive inactive) {
    std::vector<Component*> found;
    VisitComponents(isOfType, inactive, [&](Component& component) { found.push_back(&component); });
    // RemoveAt moves the last element into a gap, so even a single type's list may be out of
    // order.
    std::ranges::sort(found, {}, &Component::Id);
    return found;
}

Component* FindComponent(FunctionRef<bool(Component&)> isOfType, Inactive inactive) {
    Component* oldest = nullptr;
    VisitComponents(isOfType, inactive, [&](Component& component) {
        if (!oldest || component.Id() < oldest->Id()) oldest = &component;
    });
    return oldest;
}

Ref<SceneObject> FindObject(std::string_view path, Inactive inactive) {
    const auto [first, rest] = SplitOnce(path, '/');
    Ref<SceneObject> found;
    const auto startsHere = [&](SceneObject& start) {
        if (start.Name() != first) return false;
        // For "City/Plaza/Fountain", an object named "City" is asked for "Plaza/Fountain". If the
        // end is missing or does not count, the search goes on to the next "City".
        const Ref<SceneObject> end = rest.empty() ? Ref(&start) : start.FindChild(rest);
        if (end && Counts(*end, inactive)) found = end;
        return bool(found);
    };
    const std::span<SceneObject* const> roots = World::Current().Roots();
    // The roots are tried first, so a root wins over a deeper object of the same name that comes
    // earlier in the tree.
    if (std::ranges::none_of(roots, [&](SceneObject* root) { return startsHere(*root); })) {
        VisitObjects(roots, inactive, startsHere);
    }
    return found;
}

Ref<SceneObject> FindTagged(std::string_view tag) {
    Ref<SceneObject> found;
    VisitObjects(World::Current().Roots(), Inactive::Skip, [&](SceneObject& object) {
        if (object.Tag() == tag) found = object;
        return bool(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitObjects(World::Current().Roots(), Inactive::Skip, [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        // Returning false keeps the walk going after a match.
        return false;
    });
    return found;
}

}  // namespace Platform
