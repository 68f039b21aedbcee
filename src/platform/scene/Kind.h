#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "platform/core/Data.h"
#include "platform/core/Error.h"
#include "platform/scene/SceneMember.h"

namespace Platform {

/// Where a value is being read.
struct ReadContext {
    /// The object from which references are looked up; none in an asset.
    SceneObject* Object = nullptr;
    /// Finds the components that the file being loaded has given a suffix, by "Type#suffix".
    std::function<SceneMember*(const SceneObject&, std::string_view)> FindLabelled;
};

/// From each member of a tree that is being copied to its copy.
using CopyMap = std::unordered_map<const SceneMember*, SceneMember*>;

/// Follows a path such as Health.Current into a value, to read what is there or to replace it.
struct Probe {
    std::span<const std::string_view> Path;  ///< what is left of it
    const Data* NewValue = nullptr;
    ReadContext Context;
    Data Found;

    std::string_view Next();
    [[noreturn]] static void RaiseNoMember(std::string_view name);
};

/// How values of one C++ type are read from content and shown. Specialise it to let fields have a new type:
///
///     static void Read(T& value, const Data& data, const ReadContext& context);  // raises an Error on bad data
///     static Data Write(const T& value);
///     static void Copy(T& to, const T& from, const CopyMap& copies);  // optional; otherwise it is assigned
///     static void Enter(T& value, Probe& probe);                      // optional; for a value with members
template <class T>
struct Codec;

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
        Codec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

template <class T>
void Reach(T& value, Probe& probe) {
    if (probe.Path.empty()) {
        if (probe.NewValue) Codec<T>::Read(value, *probe.NewValue, probe.Context);
        probe.Found = Codec<T>::Write(value);
    } else if constexpr (requires { Codec<T>::Enter(value, probe); }) {
        Codec<T>::Enter(value, probe);
    } else {
        Probe::RaiseNoMember(probe.Next());
    }
}

/// A Codec with its type erased.
struct Kind {
    std::shared_ptr<void> (*Make)();
    void (*Read)(void* value, const Data&, const ReadContext&);
    Data (*Write)(const void* value);
    void (*Copy)(void* to, const void* from, const CopyMap&);
    void (*Reach)(void* value, Probe&);
};

template <class T>
const Kind& KindOf() {
    static constexpr Kind kind{
        []() -> std::shared_ptr<void> {
            // One type of owner for all kinds, where make_shared would compile one for each.
            return {static_cast<void*>(new T()), +[](void* value) { delete static_cast<T*>(value); }};
        },
        [](void* value, const Data& data, const ReadContext& context) {
            Codec<T>::Read(*static_cast<T*>(value), data, context);
        },
        [](const void* value) -> Data { return Codec<T>::Write(*static_cast<const T*>(value)); },
        [](void* to, const void* from, const CopyMap& copies) {
            CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
        },
        [](void* value, Probe& probe) { Platform::Reach(*static_cast<T*>(value), probe); },
    };
    return kind;
}

/// An error in one field of some content. Each level that it passes on its way out adds its name.
class FieldError : public Error {
public:
    FieldError(std::string_view file, std::string field, std::string problem);

    /// Runs `read`, which reads `data`, and blames any error on the field `name`.
    static void Blame(std::string_view name, const Data& data, FunctionRef<void()> read);

    std::string File;
    std::string Field;  ///< "Weapons.2.Damage"
    std::string Problem;
};

}  // namespace Platform
