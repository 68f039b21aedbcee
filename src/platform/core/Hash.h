#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

/// FNV-1a: the same on every machine and at compile time. Pass an earlier result to go on from it.
constexpr std::uint64_t HashText(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

struct TextHasher {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Looks up by any kind of string without a copy. For look-up only: walk an OrderedMap instead.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHasher, std::equal_to<>>;

}  // namespace Platform
