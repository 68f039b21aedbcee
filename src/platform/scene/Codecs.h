/*
 * Turns field values into Data and back, copies them and leads a path into them, with a Codec
 * specialisation for each kind of type. Containers recurse: they hand their elements to Codec<T>
 * for reading and writing, but to CopyValue and Reach for copying and entering, since numbers and
 * enums define neither Copy nor Enter. Described records go through their TypeInfo. A CopyMap
 * travels down with each copy, so that references between copied members end up pointing at the
 * copies.
 */
#pragma once

#include <optional>

#include "platform/core/Curve.h"
#include "platform/scene/Fields.h"

// The types that a described field may have. Assets and calls add theirs in content/.
namespace Platform {

// These are full specialisations, so each body belongs in just one source file.
#define PLATFORM_DECLARE_CODEC(T)                                         \
    template <>                                                           \
    struct Codec<T> {                                                     \
        static void Read(T& value, const Data& data, const ReadContext&); \
        static Data Write(const T& value);                                \
        static void Enter(T& value, Probe& probe);                        \
    }

PLATFORM_DECLARE_CODEC(std::string);
PLATFORM_DECLARE_CODEC(Vec2);
PLATFORM_DECLARE_CODEC(Vec3);
PLATFORM_DECLARE_CODEC(Vec4);
PLATFORM_DECLARE_CODEC(Quat);
PLATFORM_DECLARE_CODEC(Color);
PLATFORM_DECLARE_CODEC(Rect);
PLATFORM_DECLARE_CODEC(Curve);
PLATFORM_DECLARE_CODEC(LayerMask);
PLATFORM_DECLARE_CODEC(Data);

#undef PLATFORM_DECLARE_CODEC

/// Looks up a colour that content gives by name. The interface's theme supplies it.
inline std::optional<Color> (*FindNamedColor)(std::string_view name) = nullptr;

template <class Number>
requires std::is_arithmetic_v<Number>
struct Codec<Number> {
    static void Read(Number& value, const Data& data, const ReadContext&) {
        // bool counts as integral, but std::in_range does not accept it, so it has to be taken out
        // first.
        if constexpr (std::is_same_v<Number, bool>) {
            value = data.AsBool();
        } else if constexpr (std::is_integral_v<Number>) {
            // Checked before the cast, which would wrap: 300 for an 8-bit unsigned field is
            // rejected and does not become 44.
            if (!std::in_range<Number>(data.AsInteger())) data.Reject("a whole number within the field's range");
            value = static_cast<Number>(data.AsInteger());
        } else {
            value = std::is_same_v<Number, float> ? data.AsFloat() : static_cast<Number>(data.AsNumber());
        }
    }
    static Data Write(Number value) { return value; }
};

int ReadEnum(std::span<const EnumMember> members, const Data& data);

template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Read(Enum& value, const Data& data, const ReadContext&) {
        value = static_cast<Enum>(ReadEnum(EnumMembers<Enum>(), data));
    }
    static Data Write(Enum value) { return EnumName(value); }
};

/// A record held by value.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext& context) {
        TypeOf<T>().Read(&value, data, context);
    }
    static Data Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const CopyMap& copies) {
        // What AfterLoad has worked out comes along; the described fields are then copied properly over it.
        if constexpr (std::is_copy_assignable_v<T>) to = from;
        // Has to come second. The assignment leaves a described shared_ptr aimed at the original's
        // record; this call gives the copy a record of its own and redirects each described Ref
        // whose target is in the map.
        TypeOf<T>().Copy(&to, &from, copies);
    }
    static void Enter(T& value, Probe& probe) { TypeOf<T>().Enter(&value, probe); }
};

/// The registered description of a record's own type.
const TypeInfo& TypeOfRecord(const Record& record);
/// Makes a record of the type that `data` names, if it names one.
std::shared_ptr<Record> MakeNamedRecord(const Data& data);

/// A record that several owners can share on purpose. A copy of its owner gets a record of its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    // If no type is named, a record already there is kept and read into, so its other owners see
    // the change. A named type puts a new record in its place.
    static void Read(std::shared_ptr<T>& value, const Data& data, const ReadContext& context) {
        if (data.IsNull()) return value.reset();
        if constexpr (HasSubtypes) {
            if (const std::shared_ptr<Record> named = MakeNamedRecord(data)) {
                value = std::dynamic_pointer_cast<T>(named);
                if (!value) throw Error("{} is no {}", TypeOfRecord(*named).Name, TypeName<T>());
            }
        }
        if constexpr (std::is_default_constructible_v<T>) {
            if (!value) value = std::make_shared<T>();
        }
        // There is still no record here if T cannot be made by default, as with an abstract base,
        // and the data named no type. Reject must not return, as value is dereferenced next.
        if (!value) data.Reject("a \"type\"");
        // Plain text can at most name a type, so it has no fields to read.
        if (!data.IsText() || !HasSubtypes)
            TypeFor(*value).Read(Whole(*value), data, context, HasSubtypes ? "type" : "");
    }
    static Data Write(const std::shared_ptr<T>& value) { return value ? TypeFor(*value).Write(Whole(*value)) : Data(); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap& copies) {
        if (!from) return to.reset();
        if constexpr (HasSubtypes) {
            // Made from the original's real type, so a class derived from T stays that class. The
            // record must be new even if `to` is set, because after the owner's plain assignment
            // `to` points at the original's record.
            to = std::static_pointer_cast<T>(TypeFor(*from).MakeRecord());
        } else {
            to = std::make_shared<T>();
        }
        TypeFor(*from).Copy(Whole(*to), Whole(*from), copies);
    }
    static void Enter(std::shared_ptr<T>& value, Probe& probe) {
        if (!value) Probe::RaiseNoMember(probe.Next());
        TypeFor(*value).Enter(Whole(*value), probe);
    }

private:
    static constexpr bool HasSubtypes = std::is_base_of_v<Record, T>;

    static const TypeInfo& TypeFor(const T& value) {
        if constexpr (HasSubtypes) {
            if (typeid(value) != typeid(T)) return TypeOfRecord(value);
        }
        return TypeOf<T>();
    }
    // A TypeInfo's functions cast the void pointer straight to their own class, so a record has to
    // pass the address of its whole object, which may differ from that of its T part.
    static void* Whole(T& value) {
        if constexpr (HasSubtypes) return InstanceOf(value);
        return &value;
    }
};

/// A new record of the same type with the same content fields.
template <class T>
std::shared_ptr<T> CopyRecord(const std::shared_ptr<T>& original) {
    std::shared_ptr<T> copy;
    // The map is empty, so references in the copy keep the original's targets.
    CopyValue(copy, original, {});
    return copy;
}

/// Finds what a written reference points to; null only for `null`.
SceneMember* ResolveReference(const Data& data, const ReadContext& context, Matcher match, std::string_view typeName);
Data WriteReference(const SceneMember* member);
void EnterReference(SceneMember* member, Probe& probe);

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, const ReadContext& context) {
        value = dynamic_cast<T*>(ResolveReference(data, context, Match<T>, TypeName<T>()));
    }
    // Member() is null once the target is destroyed, so such a reference is written like an empty
    // one.
    static Data Write(const Ref<T>& value) { return WriteReference(value.GetHandle().Member()); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        // If A and B are copied together as A2 and B2, a reference from A to B becomes one from A2
        // to B2. A target outside the copied set stays as it is.
        const auto copy = copies.find(from.GetHandle().Member());
        to = copy == copies.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
    }
    static void Enter(Ref<T>& value, Probe& probe) { EnterReference(value.GetHandle().Member(), probe); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
        data.IsNull() ? value.reset() : Codec<T>::Read(value ? *value : value.emplace(), data, context);
    }
    static Data Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Data(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        // emplace drops any old value, so the copy starts from a default T.
        from ? CopyValue(to.emplace(), *from, copies) : to.reset();
    }
    static void Enter(std::optional<T>& value, Probe& probe) {
        if (!value) Probe::RaiseNoMember(probe.Next());
        Reach(*value, probe);
    }
};

/// The element that the probe names next, or none when it has asked for "count" and been answered.
std::optional<size_t> EnterList(size_t size, Probe& probe);

/// A list. In a path, its members are "count", "0", "1" and so on.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Data& data, const ReadContext& context) {
        // Read into a separate list, so an element that throws leaves value untouched. Elements
        // start from their defaults, not from the old ones. std::vector<bool> does not fit here,
        // as its elements cannot bind to a bool&.
        std::vector<T> read(data.AsList().size());
        for (size_t i = 0; i < read.size(); ++i) {
            const Data& element = data.AsList()[i];
            FieldError::Blame(std::to_string(i), element, [&] { Codec<T>::Read(read[i], element, context); });
        }
        value = std::move(read);
    }
    static Data Write(const std::vector<T>& value) {
        Data::List list;
        for (const T& element : value) list.push_back(Codec<T>::Write(element));
        return list;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
    }
    static void Enter(std::vector<T>& value, Probe& probe) {
        if (const std::optional<size_t> index = EnterList(value.size(), probe)) Reach(value[*index], probe);
    }
};

/// A map by text or by enumeration member, written in braces.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const Data& data, const ReadContext& context) {
        // Unlike a list, a map is read in place: old entries go first, and those read before an
        // error stay.
        map.Clear();
        for (const auto& [name, element] : data.AsMap()) {
            // ReadKey runs inside Blame too, so an error in the key itself is also reported under
            // its name.
            FieldError::Blame(name, element, [&] { Codec<Value>::Read(map[ReadKey(name)], element, context); });
        }
    }
    static Data Write(const OrderedMap<Key, Value>& map) {
        Data::Map written;
        // AsText means that a key's codec has to write text, as the one for enums does with the
        // member's name.
        for (const auto& [key, value] : map)
            written.Append(Codec<Key>::Write(key).AsText(), Codec<Value>::Write(value));
        return written;
    }
    static void Copy(OrderedMap<Key, Value>& to, const OrderedMap<Key, Value>& from, const CopyMap& copies) {
        to.Clear();
        for (const auto& [key, value] : from) CopyValue(to.Append(key, Value()), value, copies);
    }
    static void Enter(OrderedMap<Key, Value>& map, Probe& probe) {
        const std::string_view name = probe.Next();
        // Find, unlike the [] used in Read, adds nothing, so a wrong name in a path leaves the map
        // unchanged.
        Value* value = map.Find(ReadKey(name));
        if (!value) Probe::RaiseNoMember(name);
        Reach(*value, probe);
    }

private:
    static Key ReadKey(std::string_view name) {
        // The braces give an enum key a defined start value. One codec reads the keys of both
        // content and paths, so both accept the same spellings.
        Key key{};
        Codec<Key>::Read(key, name, {});
        return key;
    }
};

// The commonest are compiled once.
extern template const Kind& KindOf<bool>();
// Each of these needs a matching explicit instantiation in one source file, or linking fails.
extern template const Kind& KindOf<int>();
extern template const Kind& KindOf<float>();
extern template const Kind& KindOf<std::string>();
extern template const Kind& KindOf<Vec2>();
extern template const Kind& KindOf<Vec3>();
extern template const Kind& KindOf<Color>();
extern template const Kind& KindOf<Curve>();
extern template const Kind& KindOf<LayerMask>();
extern template const Kind& KindOf<Ref<SceneObject>>();
extern template const Kind& KindOf<std::vector<Ref<SceneObject>>>();
extern template const Kind& KindOf<std::vector<std::string>>();
extern template const Kind& KindOf<std::vector<float>>();

}  // namespace Platform
