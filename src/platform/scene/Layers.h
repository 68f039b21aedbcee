#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

inline constexpr int LayerCount = 32;

/// The names of the layers, from content/Layers.json. Layer 0 is "Default".
namespace Layers {

void Define(std::array<std::string, LayerCount> names);

/// Raises an error when there is no such layer.
int Named(std::string_view name);

/// Empty for a layer without a name.
std::string_view NameOf(int layer);

}  // namespace Layers

/// A set of layers; starts empty.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    template <class... Names>
    static LayerMask Of(const Names&... names) {
        return (Only(Layers::Named(names)) | ...);
    }

    constexpr bool Contains(int layer) const { return (Bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Platform
