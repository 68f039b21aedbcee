/*
 * Holds one JSON value in a variant and guards each access to it. The As methods check the kind
 * first and leave through Reject on a mismatch, so std::get meets the alternative it asks for.
 * Writing through [] or Append turns a null into the container it needs, which lets a tree be
 * built without declaring its levels.
 */
#include "platform/core/Data.h"

#include "platform/core/Error.h"

namespace Platform {

Data::Data() = default;
Data::Data(bool flag) : value(flag) {}
Data::Data(std::int64_t number) : value(number) {}
Data::Data(double number) : value(number) {}
Data::Data(std::string text) : value(std::move(text)) {}
Data::Data(std::string_view text) : value(std::string(text)) {}
// Without this overload a literal would turn into a bool, a conversion the language prefers to the
// one to a string.
Data::Data(const char* text) : value(std::string(text)) {}
Data::Data(List list) : value(std::move(list)) {}
Data::Data(Map map) : value(std::move(map)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

Data Data::ListOf(const float* numbers, int count) {
    return List(numbers, numbers + count);
}

bool Data::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}
bool Data::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Data::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value);
}
bool Data::IsText() const {
    return std::holds_alternative<std::string>(value);
}
bool Data::IsList() const {
    return std::holds_alternative<List>(value);
}
bool Data::IsMap() const {
    return std::holds_alternative<Map>(value);
}
bool Data::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value);
}

const Data* Data::Find(std::string_view key) const {
    return IsMap() ? AsMap().Find(key) : nullptr;
}

bool Data::AsBool() const {
    if (!IsBool()) Reject("true or false");
    return std::get<bool>(value);
}

std::int64_t Data::AsInteger() const {
    if (!IsInteger()) Reject("a whole number");
    return std::get<std::int64_t>(value);
}

double Data::AsNumber() const {
    if (!IsNumber()) Reject("a number");
    return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(value);
}

float Data::AsFloat() const {
    const auto number = static_cast<float>(AsNumber());
    // 1e39 is refused because it becomes infinite only by narrowing; a value that was infinite
    // before passes.
    if (std::isinf(number) && !std::isinf(AsNumber())) Reject("a number that fits 32 bits");
    return number;
}

const std::string& Data::AsText() const {
    if (!IsText()) Reject("a text");
    return std::get<std::string>(value);
}

const Data::List& Data::AsList() const {
    if (!IsList()) Reject("a list");
    return std::get<List>(value);
}

const Data::Map& Data::AsMap() const {
    if (!IsMap()) Reject("an object in braces");
    return std::get<Map>(value);
}

Data::Map& Data::AsMap() {
    // Shares the check of the const version; casting is allowed because this object is not const
    // here.
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

Data& Data::operator[](std::string_view key) {
    if (IsNull()) value = Map();
    return AsMap()[key];
}

Data& Data::Append(Data element) {
    if (IsNull()) value = List();
    // Growing the list may move its elements, so references from earlier calls do not survive this
    // one.
    return const_cast<List&>(AsList()).emplace_back(std::move(element));
}

// {"a": 1, "b": {"c": 2}} with the changes {"b": {"d": 3}} becomes {"a": 1, "b": {"c": 2, "d":
// 3}}. Lists are replaced whole, and a null overwrites the value but leaves the key.
void Data::Merge(const Data& changes) {
    if (!IsMap() || !changes.IsMap()) {
        *this = changes;
        return;
    }
    // The merged map now counts as read from the file of the changes, while values they don't
    // mention keep their own.
    file = changes.file;
    // A key that is new here starts as null, so the nested call simply copies the change.
    for (const auto& [key, change] : changes.AsMap()) (*this)[key].Merge(change);
}

void Data::Reject(std::string_view wanted) const {
    constexpr size_t LongestQuote = 60;
    const std::string found = ToJson();
    throw Error("expected {}, found {}{}", wanted, found.substr(0, LongestQuote),
                found.size() > LongestQuote ? "..." : "");
}

bool Data::operator==(const Data& other) const {
    // Makes 1 equal 1.0. Two integers skip this and are compared exactly. The file plays no part
    // in either case.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    return value == other.value;
}

}  // namespace Platform
