/*
 * Converts animatable field types to and from four floats, and walks data maps and lists so that
 * an error names the entry it came from. Packing::For looks a type up in a fixed table; the
 * readers run their callback inside FieldError::Blame, and nested reads add their own key or
 * index.
 */
#include "platform/animation/detail/Values.h"

#include <cstring>

namespace Platform {
namespace {

/// For a type that is nothing but a few floats.
template <class T>
const Packing OfFloats{&KindOf<T>(),
                       [](const void* value) {
                           Vec4 packed;
                           std::memcpy(&packed.x, value, sizeof(T));
                           return packed;
                       },
                       [](Vec4 packed, void* value) { std::memcpy(value, &packed.x, sizeof(T)); }};

// A mix between false (0) and true (1) flips at the halfway point: 0.4 gives false, 0.5 gives
// true.
const Packing OfBool{&KindOf<bool>(), [](const void* value) { return Vec4(*static_cast<const bool*>(value), 0, 0, 0); },
                     [](Vec4 packed, void* value) { *static_cast<bool*>(value) = packed.x >= 0.5f; }};

const Packing Packings[] = {OfFloats<float>, OfFloats<Vec2>, OfFloats<Vec3>, OfFloats<Vec4>, OfFloats<Color>, OfBool};

}  // namespace

const Packing* Packing::For(const Kind* kind) {
    // Kinds are matched by address. The result points into the static table, so callers may keep
    // it.
    const auto found = std::ranges::find(Packings, kind, &Packing::ValueKind);
    return found == std::end(Packings) ? nullptr : found;
}

void AllowKeys(const Data& map, std::initializer_list<std::string_view> known) {
    // ReadEntries blames the offending key, so the message only has to list the allowed ones.
    ReadEntries(map, [&](const std::string& key, const Data&) {
        if (std::ranges::find(known, key) == known.end()) {
            throw Error("is none of {}", fmt::join(known, ", "));
        }
    });
}

void ReadKey(const Data& map, std::string_view key, FunctionRef<void(const Data&)> read) {
    // A missing key is no error: read is not called, and whatever the caller had set before stays.
    if (const Data* value = map.Find(key)) FieldError::Blame(key, *value, [&] { read(*value); });
}

void ReadEach(const Data& list, FunctionRef<void(const Data&)> read) {
    int index = 0;
    for (const Data& element : list.AsList()) {
        FieldError::Blame(std::to_string(index++), element, [&] { read(element); });
    }
}

void ReadEntries(const Data& map, FunctionRef<void(const std::string&, const Data&)> read) {
    for (const auto& entry : map.AsMap()) {
        FieldError::Blame(entry.first, entry.second, [&] { read(entry.first, entry.second); });
    }
}

}  // namespace Platform
