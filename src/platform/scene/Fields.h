#pragma once

#include <bit>

#include "platform/scene/Component.h"
#include "platform/scene/TypeInfo.h"

namespace Platform {

/// What a type's `static void Describe(Fields<T>&)` fills in. One description serves loading, copying and inspection.
/// A type that also has `void AfterLoad()` hears when content has been read into it, and may raise an error then.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& type) : type(type) {}

    /// Inherits the description of a base class. A class with no Describe of its own does so unasked.
    template <class Base>
    void Extends() {
        type.Base = &TypeOf<Base>();
        type.ToBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }

    /// A field that content sets, and that a copy takes over.
    template <class Value, class Owner>
    void Add(std::string_view name, Value Owner::*member) {
        AddMember<Value>(name, FieldInfo::Role::Content, member);
    }

    /// With the numbers that content may give it, such as `AtLeast(1)` for a count.
    template <class Value, class Owner>
    void Add(std::string_view name, Value Owner::*member, Range limits) {
        AddMember<Value>(name, FieldInfo::Role::Content, member);
        type.OwnFields.back().Limits = limits;
    }

    /// The same behind a getter and a setter, each a method or a lambda that takes the T first.
    template <class Getter, class Setter>
    requires(!std::is_same_v<Setter, Range>) void Add(std::string_view name, Getter get, Setter set) {
        AddProperty(name, FieldInfo::Role::Content, get, set);
    }

    template <class Getter, class Setter>
    void Add(std::string_view name, Getter get, Setter set, Range limits) {
        AddProperty(name, FieldInfo::Role::Content, get, set);
        type.OwnFields.back().Limits = limits;
    }

    /// State that a test or a person debugging wants to see: a data member, a method, or a lambda that takes the T.
    template <class Getter>
    void Watch(std::string_view name, Getter get) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            AddMember<ValueOf<Getter>>(name, FieldInfo::Role::Watched, get);
        } else {
            AddProperty(name, FieldInfo::Role::Watched, get, [](T&, const ValueOf<Getter>&) {});
        }
    }

    /// State that is neither loaded nor copied, but that a script or a clip may write.
    template <class Getter, class Setter>
    void Watch(std::string_view name, Getter get, Setter set) {
        AddProperty(name, FieldInfo::Role::Adjustable, get, set);
    }

    /// A method that content may call by name: from a button, a clip event or a script.
    template <class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)()) {
        type.OwnMethods.push_back({name, nullptr, [method](void* self, void*) { (static_cast<T*>(self)->*method)(); }});
    }

    /// Its one argument may be of any type that a field may have, or a reference to an object or a component.
    template <class Result, class Owner, class Argument>
    void Method(std::string_view name, Result (Owner::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        constexpr bool IsMember = std::is_base_of_v<SceneMember, Plain>;
        using Value = std::conditional_t<IsMember, Ref<Plain>, Stored<Plain>>;
        type.OwnMethods.push_back({name, &KindOf<Value>(), [method](void* self, void* argument) {
                                       if constexpr (IsMember) {
                                           (static_cast<T*>(self)->*method)(**static_cast<Value*>(argument));
                                       } else {
                                           (static_cast<T*>(self)->*method)(*static_cast<Value*>(argument));
                                       }
                                   }});
    }

private:
    template <class Value>
    using Stored = std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>;

    template <class Getter>
    using ValueOf = Stored<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>;

    template <class Value>
    void AddMember(std::string_view name, FieldInfo::Role role, Value T::*member) {
        // On every platform we build for, a pointer to a data member is its offset.
        type.OwnFields.push_back({name, &KindOf<Value>(), role, std::bit_cast<std::ptrdiff_t>(member)});
    }

    template <class Getter, class Setter>
    void AddProperty(std::string_view name, FieldInfo::Role role, Getter get, Setter set) {
        const auto access = [get, set](void* self, bool writes, FunctionRef<void(void*)> use) {
            ValueOf<Getter> value(std::invoke(get, *static_cast<T*>(self)));
            use(&value);
            if (writes) std::invoke(set, *static_cast<T*>(self), std::move(value));
        };
        type.OwnFields.push_back({name, &KindOf<ValueOf<Getter>>(), role, 0, access});
    }

    TypeInfo& type;
};

/// The class whose Describe a type has: itself or a base.
template <class Owner>
Owner* DescriberOf(void (*)(Fields<Owner>&));

template <class T>
concept Described = requires {
    DescriberOf(&T::Describe);
};

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo type{.Name = TypeName<T>()};
    Fields<T> fields(type);
    constexpr bool CanMake = std::is_default_constructible_v<T>;
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
        fields.template Extends<Component>();
        type.Hooks = Overrides::Of<T>();
        if constexpr (CanMake)
            type.MakeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    } else if constexpr (std::is_base_of_v<Record, T> && CanMake) {
        type.MakeRecord = []() -> std::shared_ptr<Record> { return std::make_shared<T>(); };
    }
    if constexpr (Described<T>) {
        using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
        if constexpr (std::is_same_v<Describer, T>) {
            T::Describe(fields);
        } else {
            fields.template Extends<Describer>();
        }
    }
    if constexpr (requires(T & value) { value.AfterLoad(); }) {
        type.AfterLoad = [](void* instance) { static_cast<T*>(instance)->AfterLoad(); };
    }
    return type;
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = MakeTypeInfo<T>();
    return type;
}

}  // namespace Platform

#include "platform/scene/Codecs.h"
