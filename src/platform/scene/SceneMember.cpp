/*
 * Gives each member its handle and id, and holds the component search on which Get, Require,
 * ForEach and their relatives rest. The search offers matches to a callback, which ends it by
 * returning true. Errors from guarded game code are logged here with the path and type of their
 * owner.
 */
#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace Platform {
namespace {

int lastId = 0;

}  // namespace

Handle HandleOf(const SceneMember* member) {
    return member ? member->GetHandle() : Handle();
}

void RaiseMissing(std::string_view typeName, bool wasDestroyed) {
    throw Error("a {} was used that {}", typeName, wasDestroyed ? "has been destroyed" : "is not set");
}

// Rethrows the current exception to learn its type, so it may only be called while one is being
// handled.
void ReportCaughtError(const SceneMember* culprit) {
    const std::string where = culprit ? fmt::format("{} ({}): ", culprit->Object().Path(), culprit->Type().Name) : "";
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", where, error.what());
    } catch (...) {
        Log::Error("{}an error of an unknown kind", where);
    }
}

SceneMember::SceneMember() : handle(Handle::Acquire(*this)), id(++lastId) {}

SceneMember::~SceneMember() {
    handle.Release();
}

bool SceneMember::Search(Scope scope, Inactive inactive, Matcher match, FunctionRef<bool(void*)> take) const {
    // By index, because `take` may add components.
    for (size_t i = 0, count = object->components.size(); i < count; ++i) {
        void* found = match(*object->components[i]);
        if (found && take(found)) return true;
    }
    if (scope == Scope::Parents) return object->parent && object->parent->Search(scope, inactive, match, take);
    if (scope == Scope::Own) return false;
    // The inactive test applies to children alone: the object where the search starts is searched
    // even when it is switched off.
    return std::ranges::any_of(object->children, [&](const SceneObject* child) {
        return (child->activeSelf || inactive == Inactive::Include) && child->Search(scope, inactive, match, take);
    });
}

void SceneMember::RaiseLacks(std::string_view typeName) const {
    throw Error("{} has no {}", object->Path(), typeName);
}

}  // namespace Platform
