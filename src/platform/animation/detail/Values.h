#pragma once

#include "platform/scene/Component.h"

// Animated values are four numbers each, whatever they stand for.
namespace Platform {

inline Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quat AsRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

/// Mixes two packed rotations the short way round.
inline Vec4 MixRotations(Vec4 from, Vec4 to, float t) {
    return glm::normalize(from * (1 - t) + to * (Dot(from, to) < 0 ? -t : t));
}

/// How fields of one type are turned into four numbers and back.
struct Packing {
    const Kind* ValueKind;
    Vec4 (*Pack)(const void* value);
    void (*Unpack)(Vec4 packed, void* value);

    /// Null for a type that cannot be animated.
    static const Packing* For(const Kind* kind);
};

/// Raises an error for a key of the map that is none of these.
void AllowKeys(const Data& map, std::initializer_list<std::string_view> known);

/// Calls `read` with the value of a key, if the map has it, and blames any error on that key.
void ReadKey(const Data& map, std::string_view key, FunctionRef<void(const Data&)> read);

/// Calls `read` with each element of a list, and blames any error on that element.
void ReadEach(const Data& list, FunctionRef<void(const Data&)> read);
/// The same for the entries of a map.
void ReadEntries(const Data& map, FunctionRef<void(const std::string&, const Data&)> read);

}  // namespace Platform
