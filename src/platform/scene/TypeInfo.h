#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <typeindex>

#include "platform/scene/Hook.h"
#include "platform/scene/Kind.h"

namespace Platform {

class Component;

/// The base of records of which content chooses the type: a field `std::shared_ptr<Base>` reads {"type": "Derived"}.
class Record {
public:
    virtual ~Record() = default;
};

/// The numbers that content may give a field; a value outside is a mistake in the content. Either bound may be open.
struct Range {
    double Min = -std::numeric_limits<double>::infinity();
    double Max = std::numeric_limits<double>::infinity();
    bool WithoutMin = false;  ///< Min itself is out, as for a mass

    bool Holds(double number) const { return (WithoutMin ? number > Min : number >= Min) && number <= Max; }
    /// As in "expected a number of at least 1".
    std::string Describe() const;
};

/// A count of at least one, a delay of at least 0.
constexpr Range AtLeast(double min) {
    return {.Min = min};
}
/// A mass or a period, which must be more than 0.
constexpr Range Above(double min) {
    return {.Min = min, .WithoutMin = true};
}
/// A share or an angle, both ends included.
constexpr Range Between(double min, double max) {
    return {.Min = min, .Max = max};
}

struct FieldInfo {
    /// Hands the field's value to `use`, and stores it back afterwards if `writes`.
    using Accessor = std::function<void(void* owner, bool writes, FunctionRef<void(void*)> use)>;

    enum class Role {
        Content,     ///< loaded and copied
        Adjustable,  ///< state that a script or a clip may write
        Watched,     ///< state that can only be read
    };

    std::string_view Name;
    const Kind* ValueKind;
    Role Use;
    std::ptrdiff_t Offset = 0;    ///< of a plain member
    Accessor Property;            ///< instead, for one behind methods
    std::optional<Range> Limits;  ///< of each number in the value, when content sets it

    void Visit(void* owner, bool writes, FunctionRef<void(void*)> use) const {
        Property ? Property(owner, writes, use) : use(static_cast<char*>(owner) + Offset);
    }
};

struct MethodInfo {
    std::string_view Name;
    const Kind* Argument;  ///< none for a method without one
    std::function<void(void* owner, void* argument)> Invoke;
};

/// A field or a method, together with the part of an instance that it belongs to.
template <class Info>
struct Bound {
    const Info* Member = nullptr;
    void* Owner = nullptr;

    explicit operator bool() const { return Member != nullptr; }
};

/// What a type's Describe has said about it. `instance` is always the address of a whole value of this type.
class TypeInfo {
public:
    std::string_view Name;
    const TypeInfo* Base = nullptr;
    void* (*ToBase)(void*) = nullptr;
    std::vector<FieldInfo> OwnFields;
    std::vector<MethodInfo> OwnMethods;
    void (*AfterLoad)(void*) = nullptr;
    HookSet Hooks;
    std::unique_ptr<Component> (*MakeComponent)() = nullptr;
    std::shared_ptr<Record> (*MakeRecord)() = nullptr;

    /// Whether this type, or a described base of it, has that name.
    bool Is(std::string_view typeName) const;

    Bound<FieldInfo> FindField(void* instance, std::string_view name) const;
    Bound<MethodInfo> FindMethod(void* instance, std::string_view name) const;

    /// Sets the content fields that `data` names and leaves the others. The key `ignored` is the caller's own.
    void Read(void* instance, const Data& data, const ReadContext& context, std::string_view ignored = {}) const;
    /// Every field, content or not.
    Data Write(const void* instance) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
    void Enter(void* instance, Probe& probe) const;
};

/// The address of the whole value that a base refers to.
template <class Polymorphic>
void* InstanceOf(const Polymorphic& value) {
    return const_cast<void*>(dynamic_cast<const void*>(&value));
}

}  // namespace Platform
