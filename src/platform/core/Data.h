#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Vector.h"

namespace Platform {

/// A JSON value. Maps keep the order in which they were written.
class Data {
public:
    using List = std::vector<Data>;
    using Map = OrderedMap<std::string, Data>;

    // Nothing that touches the variant is inline: every file that includes this one would pay for compiling it.
    Data();
    Data(bool flag);
    Data(std::int64_t number);
    Data(double number);
    template <std::integral Integer>
    Data(Integer number) : Data(static_cast<std::int64_t>(number)) {}
    Data(float number) : Data(static_cast<double>(number)) {}
    Data(std::string text);
    Data(std::string_view text);
    Data(const char* text);
    Data(List list);
    Data(Map map);
    template <int N>
    Data(Vec<N> vector) : Data(ListOf(&vector.x, N)) {}

    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    /// Reads JSON, in which comments are allowed and a key written twice is not. An error names `file` and the line.
    static Data Parse(std::string_view json, std::string_view file = {});

    /// For what a person typed: JSON if it is JSON, otherwise the text as it stands.
    static Data ParseLoosely(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    // Each raises an error, saying what it found, when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    Map& AsMap();

    /// None when this is no map, or has no such key.
    const Data* Find(std::string_view key) const;

    /// The value of a key, added when it is absent. Null turns into a map.
    Data& operator[](std::string_view key);

    /// Null turns into a list.
    Data& Append(Data element);

    /// Lays `changes` over this value: maps merge key by key, and anything else replaces what was there.
    void Merge(const Data& changes);

    /// The file this was read from; empty for a value made in code.
    std::string_view File() const { return file ? *file : std::string_view(); }

    std::string ToJson() const;
    /// With line breaks and indentation, for people.
    std::string ToPrettyJson() const;

    /// Raises "expected <wanted>, found <this value>".
    [[noreturn]] void Reject(std::string_view wanted) const;

    bool operator==(const Data& other) const;

private:
    friend class JsonReader;

    static Data ListOf(const float* numbers, int count);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value;
    const std::string* file = nullptr;
};

}  // namespace Platform
