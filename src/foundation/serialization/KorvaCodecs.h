/*
 * Gives each storable type a pair of Write and Read functions, chosen at compile time by
 * specialising KorvaCodec. Containers and records hand their parts back to the writer or reader
 * instead of calling other codecs themselves, so codecs nest freely. A record lists its members
 * once, in DescribeStored, and the same list serves both directions. StoredTypeOf wraps a codec in
 * an interface free of the type, through which AnyValue can copy, convert and store a value whose
 * type is known only at run time.
 */
#pragma once

#include "foundation/serialization/JsonText.h"
#include "foundation/serialization/KorvaReader.h"
#include "foundation/serialization/KorvaWriter.h"

// The types that the serializer writes and reads. Null reads as an empty text, list or map, or an untouched record.
namespace Game {

// Declared but not defined, so a type without a specialisation fails to compile.
template <class T>
struct KorvaCodec;

template <class Number>
requires std::is_arithmetic_v<Number>
struct KorvaCodec<Number> {
    static void Write(KorvaWriter& writer, Number value) {
        if constexpr (std::is_floating_point_v<Number>) {
            JsonText::AppendReal(writer.Text(), value);
        } else {
            writer.Append(fmt::format("{}", value));
        }
    }

    static void Read(KorvaReader& reader, const JsonNode& node, Number& value) {
        if constexpr (std::is_same_v<Number, bool>) {
            value = node.Is == JsonDocument::Kind::True;
            if (!value) reader.Expect(node, JsonDocument::Kind::False);
        } else if constexpr (std::is_integral_v<Number>) {
            const std::int64_t number = reader.Integer(node);
            // The range is checked before the cast, which would wrap: 300 would become 44 in an
            // 8-bit unsigned number.
            if (!std::in_range<Number>(number)) reader.Reject(node, "a smaller number");
            value = static_cast<Number>(number);
        } else if constexpr (std::is_same_v<Number, float>) {
            value = reader.Float(node);
        } else {
            value = reader.Real(node);
        }
    }
};

template <>
struct KorvaCodec<std::string> {
    static void Write(KorvaWriter& writer, const std::string& value) { JsonText::AppendQuoted(writer.Text(), value); }

    static void Read(KorvaReader& reader, const JsonNode& node, std::string& value) {
        if (node.Is != JsonDocument::Kind::Null) reader.Expect(node, JsonDocument::Kind::Text);
        value = node.Text;
    }
};

/// Written as the member's name, and read as a name or a number.
template <class Enum>
requires std::is_enum_v<Enum>
struct KorvaCodec<Enum> {
    static void Write(KorvaWriter& writer, Enum value) { writer.Write(EnumName(value)); }

    // A number node keeps its digits in Text, so 2 arrives as the text "2"; AnyValue looks for a
    // member of that name, finds none and converts the digits.
    static void Read(KorvaReader&, const JsonNode& node, Enum& value) { value = AnyValue::Of(node.Text).To<Enum>(); }
};

/// What a record's DescribeStored is handed when it is written, and when it is read.
template <class T>
struct StoredFieldWriter {
    KorvaWriter& Writer;
    const T& Value;

    void Add(std::string_view name, auto member) { Writer.WriteMember(name, Value.*member); }
};

template <class T>
struct StoredFieldReader {
    KorvaReader& Reader;
    const JsonNode& Node;
    T& Value;

    void Add(std::string_view name, auto member) {
        if (const JsonNode* found = Node.Find(name)) Reader.Read(*found, Value.*member);
    }
};

/// A member that the text lacks keeps its default, and one that the record lacks is skipped.
template <class T, class Description>
struct KorvaRecordCodec {
    static void Write(KorvaWriter& writer, const T& value) {
        StoredFieldWriter<T> fields{writer, value};
        writer.Append("{");
        Description::DescribeStored(fields);
        writer.Append("}");
    }

    static void Read(KorvaReader& reader, const JsonNode& node, T& value) {
        if (node.Is == JsonDocument::Kind::Null) return;
        reader.Expect(node, JsonDocument::Kind::Object);
        StoredFieldReader<T> fields{reader, node, value};
        Description::DescribeStored(fields);
    }
};

// A type with a static DescribeStored that accepts a field writer counts as a record and gets the
// codec below.
template <class T>
concept StoredRecord = requires(StoredFieldWriter<T> fields) {
    T::DescribeStored(fields);
};

template <StoredRecord T>
struct KorvaCodec<T> : KorvaRecordCodec<T, T> {};

// The codec names itself as the Description, so the members of Vec3 are listed here and not in
// Vec3.
template <>
struct KorvaCodec<Vec3> : KorvaRecordCodec<Vec3, KorvaCodec<Vec3>> {
    static void DescribeStored(auto& fields) {
        fields.Add("x", &Vec3::x);
        fields.Add("y", &Vec3::y);
        fields.Add("z", &Vec3::z);
    }
};

/// A record that others may point to as well. The document owns it.
template <class T>
struct KorvaCodec<T*> {
    static void Write(KorvaWriter& writer, const T* value) { writer.WritePointer(value); }
    static void Read(KorvaReader& reader, const JsonNode& node, T*& value) { value = reader.ReadPointer<T>(node); }
};

template <>
struct KorvaCodec<AnyValue> {
    static void Write(KorvaWriter& writer, const AnyValue& value) {
        // Type() dereferences a pointer that is null in an empty AnyValue, so the test must come
        // first.
        value ? writer.WriteTyped(value.Type(), value.Address()) : writer.Append("null");
    }
    static void Read(KorvaReader& reader, const JsonNode& node, AnyValue& value) { value = reader.ReadAny(node); }
};

template <class List>
struct KorvaListCodec {
    static void Write(KorvaWriter& writer, const List& list) {
        writer.Append("[");
        for (const auto& element : list) {
            writer.BeginElement();
            writer.Write(element);
        }
        writer.Append("]");
    }

    static void Read(KorvaReader& reader, const JsonNode& node, List& list) {
        if (node.Is != JsonDocument::Kind::Null) reader.Expect(node, JsonDocument::Kind::List);
        if constexpr (requires { list.resize(node.Count); }) list.resize(node.Count);
        size_t index = 0;
        node.ForEach([&](const JsonNode& element) {
            // The bound matters for arrays: of five elements an array of three takes the first
            // three, and with only two its last one keeps its value.
            if (index < list.size()) reader.Read(element, list[index++]);
        });
    }
};

template <class T>
struct KorvaCodec<std::vector<T>> : KorvaListCodec<std::vector<T>> {};

/// Keeps its size whatever the text holds.
template <class T, size_t Size>
struct KorvaCodec<std::array<T, Size>> : KorvaListCodec<std::array<T, Size>> {};

/// A map by text is an object in braces.
template <class Value>
struct KorvaCodec<OrderedMap<std::string, Value>> {
    static void Write(KorvaWriter& writer, const OrderedMap<std::string, Value>& map) {
        writer.Append("{");
        for (const auto& [key, value] : map) writer.WriteMember(key, value);
        writer.Append("}");
    }

    static void Read(KorvaReader& reader, const JsonNode& node, OrderedMap<std::string, Value>& map) {
        if (node.Is != JsonDocument::Kind::Null) reader.Expect(node, JsonDocument::Kind::Object);
        map.Clear();
        node.ForEach([&](const JsonNode& member) {
            // Reserved keys are the reader's business and make no entry. When a key comes twice,
            // the second is read over the first.
            if (!reader.IsReserved(member.Key)) reader.Read(member, map[member.Key]);
        });
    }
};

/// Any other map is a list of keys and values, or an empty object.
template <class Key, class Value>
struct KorvaCodec<OrderedMap<Key, Value>> {
    struct Entry {
        Key First{};
        Value Second{};

        // This makes Entry a StoredRecord, so a list of entries is written and read by the codecs
        // above.
        static void DescribeStored(auto& fields) {
            fields.Add("Key", &Entry::First);
            fields.Add("Value", &Entry::Second);
        }
    };

    static void Write(KorvaWriter& writer, const OrderedMap<Key, Value>& map) {
        std::vector<Entry> entries;
        for (const auto& [key, value] : map) entries.push_back({key, value});
        // An empty map is spelled {} and not [], which is why Read has to take an object too.
        entries.empty() ? writer.Append("{}") : writer.Write(entries);
    }

    static void Read(KorvaReader& reader, const JsonNode& node, OrderedMap<Key, Value>& map) {
        std::vector<Entry> entries;
        if (node.Is == JsonDocument::Kind::Object) {
            node.ForEach([&](const JsonNode& member) {
                // An object passes for an empty map only while it holds nothing but reserved
                // members.
                if (!reader.IsReserved(member.Key)) reader.Reject(node, "a list");
            });
        } else {
            reader.Read(node, entries);
        }
        // Cleared only after the entries are read, so an error raised on the way leaves the map as
        // it was. Of entries with the same key the last wins.
        map.Clear();
        for (Entry& entry : entries) map[entry.First] = std::move(entry.Second);
    }
};

template <class T>
const StoredType& StoredTypeOf() {
    // One object for each T, whose address is the identity of the type: AnyValue::Get compares it,
    // so pass it by reference and never copy it.
    static constexpr StoredType Type{
        .Id = &typeid(T),
        .Make = []() -> std::shared_ptr<void> {
            if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
            return nullptr;
        },
        .Copy = []([[maybe_unused]] const void* value) -> std::shared_ptr<void> {
            // A type that cannot be copied gives null, which AnyValue's constructor turns into no
            // value, so a DeepCopy of it is empty.
            if constexpr (std::is_copy_constructible_v<T>) return std::make_shared<T>(*static_cast<const T*>(value));
            return nullptr;
        },
        .Write = [](KorvaWriter& writer,
                    const void* value) { KorvaCodec<T>::Write(writer, *static_cast<const T*>(value)); },
        .Read = [](KorvaReader& reader, const JsonNode& node,
                   void* value) { KorvaCodec<T>::Read(reader, node, *static_cast<T*>(value)); },
        .AsPlain = []([[maybe_unused]] const void* value) -> Data {
            // Enumerations come first, since they are a PlainValue as well but have to go out as
            // their number.
            if constexpr (std::is_enum_v<T>) {
                return static_cast<int>(*static_cast<const T*>(value));
            } else if constexpr (PlainValue<T>) {
                return *static_cast<const T*>(value);
            }
            // Null tells AnyValue::Plain that the type does not convert, and it raises the error.
            return {};
        },
        .AsRecord = []([[maybe_unused]] void* value) -> Record* {
            // The cast goes through T, because with several base classes the Record may start at
            // another address than the object.
            if constexpr (std::is_base_of_v<Record, T>) return static_cast<T*>(value);
            return nullptr;
        },
    };
    return Type;
}

}  // namespace Game
