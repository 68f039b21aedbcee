#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of types and of enumeration members, read out of the compiler's own function signatures, so that
// nothing has to be listed twice.
namespace Platform {

/// The values in which the members of an enumeration are sought. Specialise it for one that reaches further.
template <class Enum>
inline constexpr std::pair<int, int> EnumRange{std::is_signed_v<std::underlying_type_t<Enum>> ? -4 : 0, 64};

struct EnumMember {
    int Value;
    std::string_view Name;
};

namespace Signatures {

template <class T>
const char* OfType() {
    return __PRETTY_FUNCTION__;
}

template <auto... Values>
const char* OfValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* OfMembers(std::integer_sequence<int, Offsets...>) {
    return OfValues<static_cast<Enum>(EnumRange<Enum>.first + Offsets)...>();
}

std::string_view ParseType(std::string_view signature);
std::vector<EnumMember> ParseMembers(std::string_view signature, int firstValue);

}  // namespace Signatures

/// Without its namespaces and enclosing classes.
template <class T>
std::string_view TypeName() {
    return Signatures::ParseType(Signatures::OfType<T>());
}

/// In order of value.
template <class Enum>
std::span<const EnumMember> EnumMembers() {
    constexpr int Count = EnumRange<Enum>.second - EnumRange<Enum>.first + 1;
    static const std::vector<EnumMember> members = Signatures::ParseMembers(
        Signatures::OfMembers<Enum>(std::make_integer_sequence<int, Count>()), EnumRange<Enum>.first);
    return members;
}

/// The member's name, or the number when the value is no member.
std::string EnumName(std::span<const EnumMember> members, int value);

template <class Enum>
std::string EnumName(Enum value) {
    return EnumName(EnumMembers<Enum>(), static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.Name == name) return static_cast<Enum>(member.Value);
    }
    return {};
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumMember& member : EnumMembers<Enum>()) values.push_back(static_cast<Enum>(member.Value));
    return values;
}

}  // namespace Platform
