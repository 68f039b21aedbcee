/*
 * Turns a reference written in content into the object or component that it names.
 * ResolveReference has FindWritten read the text as a template, an "@Type" search or a path with
 * an optional ":Type", then fits the find to what the field accepts. Labels, written with '#', are
 * known only through the lookup that the context carries.
 */
#include "platform/content/Template.h"
#include "platform/core/Text.h"
#include "platform/scene/Inspect.h"
#include "platform/scene/Search.h"

// What the paths written in content point to.
namespace Platform {
namespace {

SceneMember* FindLabelled(const SceneObject& object, std::string_view key, const ReadContext& context) {
    return context.FindLabelled ? context.FindLabelled(object, key) : nullptr;
}

SceneObject* Walk(SceneObject& start, std::string_view path, const ReadContext& context) {
    SceneObject* at = &start;
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            // Above a root there is no parent, so the walk ends with null below.
            at = at->Parent().Get();
        } else if (name.find('#') != std::string_view::npos) {
            // TreeBuilder stores labelled children under their key with the slash, as "/Crate#2",
            // and components without one. The slash therefore guarantees an object, which the cast
            // relies on.
            at = static_cast<SceneObject*>(FindLabelled(*at, fmt::format("/{}", name), context));
        } else if (name != ".") {
            at = at->FindChild(name).Get();
        }
        if (!at) return nullptr;
    }
    return at;
}

SceneObject* FindByPath(std::string_view path, const ReadContext& context) {
    if (path.starts_with('.')) return Walk(*context.Object, path, context);
    // The nearest scope wins: "Door/Handle" is tried below the object itself, then below each
    // ancestor, and only then in the world.
    for (SceneObject* scope = context.Object; scope; scope = scope->Parent().Get()) {
        if (SceneObject* found = Walk(*scope, path, context)) return found;
    }
    // A template's reference must not reach into whatever scene happens to be running.
    if (context.Object->IsTemplate()) return nullptr;
    // Not a spare copy in a pool, if one of that name is in use.
    const Ref<SceneObject> active = FindObject(path);
    return (active ? active : FindObject(path, Inactive::Include)).Get();
}

SceneMember* FindTypeBelow(SceneObject& object, std::string_view typeName) {
    if (SceneMember* own = FindMemberOfType(object, typeName)) return own;
    for (SceneObject* child : object.ChildList()) {
        if (SceneMember* found = FindTypeBelow(*child, typeName)) return found;
    }
    return nullptr;
}

SceneMember* FindNearest(SceneObject& start, std::string_view typeName) {
    // Two full passes: a component on a distant ancestor beats one on a nearby sibling, because
    // subtrees are searched only after the whole chain of parents.
    for (const auto search : {FindMemberOfType, FindTypeBelow}) {
        for (SceneObject* scope = &start; scope; scope = scope->Parent().Get()) {
            if (SceneMember* found = search(*scope, typeName)) return found;
        }
    }
    if (start.IsTemplate()) return nullptr;
    return FindComponent([&](Component& component) { return IsOfType(component, typeName); }, Inactive::Include);
}

SceneMember* FindWritten(std::string_view text, const ReadContext& context) {
    const auto [path, typeName] = SplitOnce(text, ':');
    // Comes before the check for an object, since a template can be named without one.
    if (path == "template") return &Template::Load(typeName);
    if (!context.Object) throw Error("only a template can be referred to here, not \"{}\"", text);
    if (text.starts_with('@')) return FindNearest(*context.Object, text.substr(1));

    SceneObject* object = FindByPath(path, context);
    if (!object || typeName.empty()) return object;
    const bool hasLabel = typeName.find('#') != std::string_view::npos;
    return hasLabel ? FindLabelled(*object, typeName, context) : FindMemberOfType(*object, typeName);
}

}  // namespace

SceneMember* ResolveReference(const Data& data, const ReadContext& context, Matcher match, std::string_view typeName) {
    if (data.IsNull()) return nullptr;
    SceneMember* found = FindWritten(data.AsText(), context);
    if (!found) throw Error("\"{}\" points to nothing", data.AsText());
    if (match(*found)) return found;
    // The find itself is preferred, then its object, then the first component in the list that
    // matches.
    if (match(found->Object())) return &found->Object();
    for (const auto& component : found->Object().ComponentList()) {
        if (match(*component)) return component.get();
    }
    throw Error("\"{}\" has no {}", data.AsText(), typeName);
}

}  // namespace Platform
