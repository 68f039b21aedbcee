/*
 * Finds what a script names in the running game, and reads, writes or calls it. FindTarget
 * resolves `Type.member` or `OBJECT:Type.member` to a component or object and a path into it;
 * FindField also requires that the path starts with a field. A name that could never be right
 * raises a ScriptError, whereas something absent from the scene raises a plain Error, and
 * ObjectExists depends on that difference.
 */
#include "playtest/Values.h"

#include "platform/content/Scenes.h"
#include "platform/content/Types.h"
#include "platform/core/Text.h"
#include "platform/scene/Inspect.h"
#include "platform/scene/Search.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Interface.h"

namespace Playtest {
namespace {

void RequireType(std::string_view type) {
    // These two are accepted by name, without asking the content's types.
    if (type != "SceneObject" && type != "Transform" && !Types::IsKnown(type)) {
        throw ScriptError("there is no type \"{}\"", type);
    }
}

Component& FirstOfType(std::string_view type) {
    RequireType(type);
    // An active component wins, and an inactive one is taken only when there is no other.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        if (Component* found = FindComponent([&](Component& c) { return IsOfType(c, type); }, inactive)) return *found;
    }
    throw Error("there is no {} in the scene", type);
}

size_t CountOfType(std::string_view type) {
    RequireType(type);
    return FindComponents([&](Component& c) { return IsOfType(c, type); }, Inactive::Skip).size();
}

// The part before the first slash may be `@Type` or the name of something the script has spawned,
// and the rest is then a path to a child. Any other name is looked up whole, slashes included,
// among active objects first. The result is null when nothing is found.
Ref<SceneObject> FindNamedObject(const Playthrough& play, std::string_view name) {
    const auto [first, rest] = SplitOnce(name, '/');
    Ref<SceneObject> start;
    if (first.starts_with('@')) {
        start = FirstOfType(first.substr(1)).Object();
    } else if (const auto spawned = play.Spawned.find(first); spawned != play.Spawned.end()) {
        start = spawned->second;
    } else {
        const Ref<SceneObject> active = FindObject(name);
        return active ? active : FindObject(name, Inactive::Include);
    }
    return start && !rest.empty() ? start->FindChild(rest) : start;
}

/// A component or an object, and a path into it.
struct Target {
    SceneMember& Member;
    std::string_view Type;
    std::string_view Path;
};

Target FindTarget(const Playthrough& play, std::string_view name) {
    // The last colon separates the two, so an object's name may hold colons itself:
    // `A:B:Image.Color` means the object `A:B`, the type `Image` and the path `Color`.
    const size_t colon = name.rfind(':');
    const bool namesObject = colon != std::string_view::npos;
    const auto [type, path] = SplitOnce(namesObject ? name.substr(colon + 1) : name, '.');
    if (path.empty()) throw ScriptError("expected Type.member or OBJECT:Type.member, found \"{}\"", name);
    if (!namesObject) return {FirstOfType(type), type, path};

    RequireType(type);
    SceneObject& object = NamedObject(play, name.substr(0, colon));
    SceneMember* member = FindMemberOfType(object, type);
    if (!member) throw Error("{} has no {}", object.Path(), type);
    return {*member, type, path};
}

Target FindField(const Playthrough& play, std::string_view name) {
    const Target target = FindTarget(play, name);
    // Only the first step is checked here: for `Image.Color.r` that is `Color`.
    const std::string_view field = SplitOnce(target.Path, '.').first;
    if (!target.Member.Type().FindField(InstanceOf(target.Member), field)) {
        throw ScriptError("{} has no field \"{}\"", target.Type, field);
    }
    return target;
}

Data CommittedPreference(std::string_view key) {
    const std::optional<Preferences::Value> stored = Preferences::Committed(key);
    return stored ? std::visit([](const auto& value) { return Data(value); }, *stored) : Data();
}

}  // namespace

SceneObject& NamedObject(const Playthrough& play, std::string_view name) {
    const Ref<SceneObject> object = FindNamedObject(play, name);
    if (!object) throw Error("there is no object \"{}\"", name);
    return *object;
}

bool ObjectExists(const Playthrough& play, std::string_view name) {
    try {
        return bool(FindNamedObject(play, name));
    } catch (const ScriptError&) {
        // Has to be caught ahead of its base class, or an unknown type would look like an object
        // that is merely absent.
        throw;
    } catch (const Error&) {
        return false;  // "@Type" with none of that type about
    }
}

Data ReadNamedValue(const Playthrough& play, std::string_view name) {
    if (name == "scene") return Scenes::ActiveName();
    if (name == "screen") return Interface::VisibleText();
    if (name == "log") return play.Logged.Text();
    // Must come before FindField, which would take `count` or `pref` for the name of an object.
    const auto [prefix, rest] = SplitOnce(name, ':');
    if (prefix == "count") return CountOfType(rest);
    if (prefix == "pref") return CommittedPreference(rest);

    const Target target = FindField(play, name);
    return ReadValue(target.Member, target.Path);
}

void WriteNamedValue(const Playthrough& play, std::string_view name, const Word& value) {
    const Target target = FindField(play, name);
    // The field knows better than the quotes: 12 may be a label's text, and "[1, 2, 3]" a vector.
    const Data old = ReadValue(target.Member, target.Path);
    // The old value decides how the new one is read. Over a text, 12 stays the text "12"; over a
    // list, a quoted "[1, 2, 3]" is parsed.
    const bool isStructured = old.IsList() || old.IsMap();
    // The word null is left to its quotes: bare it is JSON's null, quoted it is a text.
    const bool isText = old.IsText() && value.Text != "null";
    WriteValue(target.Member, target.Path,
               isText         ? Data(value.Text)
               : isStructured ? Data::ParseLoosely(value.Text)
                              : value.Value());
}

void CallNamedMethod(const Playthrough& play, std::string_view name, const Word* argument) {
    // Not FindField, as the path names a method here. A call without an argument passes an empty
    // Data.
    const Target target = FindTarget(play, name);
    if (!HasMethod(target.Member, target.Path)) {
        throw ScriptError("{} has no method \"{}\"", target.Type, target.Path);
    }
    CallMethod(target.Member, target.Path, argument ? argument->Value() : Data());
}

}  // namespace Playtest
