#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/FunctionRef.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace Platform {

class SceneObject;
class TypeInfo;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Gives a member as the class or interface sought, or null when it is not one.
using Matcher = void* (*)(SceneMember&);

template <class T>
void* Match(SceneMember& member) {
    if constexpr (std::is_final_v<T>) {
        return typeid(member) == typeid(T) ? static_cast<T*>(&member) : nullptr;
    } else {
        return dynamic_cast<T*>(&member);
    }
}

/// An object or one of its components: what a Ref can point to, and where a search for components starts.
class SceneMember {
public:
    SceneMember(const SceneMember&) = delete;
    SceneMember& operator=(const SceneMember&) = delete;
    virtual ~SceneMember();

    /// The object that this component is on, or this object itself.
    SceneObject& Object() const { return *object; }

    /// Never 0 and never reused; it rises in the order of creation.
    int Id() const { return id; }
    Handle GetHandle() const { return handle; }
    const TypeInfo& Type() const { return *type; }

    /// The first component on this object that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        return First<T>(Scope::Own, Inactive::Include);
    }

    /// As Get, but raises an error that names the object when there is none.
    template <class T>
    T& Require() const {
        T* found = First<T>(Scope::Own, Inactive::Include);
        if (!found) RaiseLacks(TypeName<T>());
        return *found;
    }

    /// On this object or the nearest one above it, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        return First<T>(Scope::Parents, Inactive::Include);
    }

    /// On this object, active or not, or below it, depth first. A child that is switched off is skipped with
    /// everything under it, unless asked for.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Scope::Own, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInParents() const {
        return All<T>(Scope::Parents, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

    /// Calls `visit` with each T on this object, without allocating. Components added meanwhile are left out.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        Search(Scope::Own, Inactive::Include, Match<T>, [&](void* found) {
            visit(*static_cast<T*>(found));
            return false;
        });
    }

protected:
    SceneMember();

private:
    friend class SceneObject;

    enum class Scope { Own, Parents, Children };

    /// Offers each match to `take` until that returns true.
    bool Search(Scope scope, Inactive inactive, Matcher match, FunctionRef<bool(void*)> take) const;
    [[noreturn]] void RaiseLacks(std::string_view typeName) const;

    template <class T>
    T* First(Scope scope, Inactive inactive) const {
        void* first = nullptr;
        Search(scope, inactive, Match<T>, [&](void* found) { return (first = found) != nullptr; });
        return static_cast<T*>(first);
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> all;
        Search(scope, inactive, Match<T>, [&](void* found) {
            all.emplace_back(static_cast<T*>(found));
            return false;
        });
        return all;
    }

    Handle handle;
    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    int id;
};

/// Logs the exception being handled, with the path and type of `culprit` if there is one.
void ReportCaughtError(const SceneMember* culprit);

/// Runs game code on behalf of `owner`. An error ends only that code, and is logged.
template <class Function>
void Guarded(const SceneMember* owner, Function&& function) {
    try {
        function();
    } catch (...) {
        ReportCaughtError(owner);
    }
}

}  // namespace Platform
