#pragma once

#include "art/city/works/Shapes.h"
#include "art/kit/Model.h"

namespace Art::City {

/// m by which paint and shade float over what they lie on.
inline constexpr float DecalLift = 0.025f;

inline constexpr const char* WaterMaterial = "Sea";
inline constexpr const char* ShadeMaterial = "CityShade";      ///< unlit, and as clear as its vertices
inline constexpr const char* GlowMaterial = "CityGlow";        ///< unlit
inline constexpr const char* SidewalkMaterial = "Sidewalk";    ///< the kerb along its bottom edge
inline constexpr const char* ContainerMaterial = "Container";  ///< a side, and in its last quarter the doors
inline constexpr const char* PicketMaterial = "Pickets";       ///< with gaps
inline constexpr const char* RailingMaterial = "Railing";      ///< with gaps
inline constexpr const char* WireMaterial = "WireFence";       ///< with gaps

/// Unlit streaks of falling water, as clear as its vertices.
inline constexpr const char* FountainWaterMaterial = "FountainWater";

namespace Finishes {
inline constexpr Finish Tarmac{Color::Hex(0x717686), "Grain", 24};
inline constexpr Finish Dunes{Color::Hex(0xf3d69c), "Grain", 12};
inline constexpr Finish Gravel{Color::Hex(0xe9d6b0), "Grain", 8};
inline constexpr Finish Lawn{Color::Hex(0x84bf58), "Turf", 32};
inline constexpr Finish Paving{Color::Hex(0xdccfba), "Flagstones", 6};
inline constexpr Finish Slabs{Color::Hex(0xc4c0b8), "Slabs", 16};
inline constexpr Finish RoofDeck{Color::Hex(0xc4c0b8), "RoofDeck", 4};
inline constexpr Finish Flowers{White, "Flowers", 3};
inline constexpr Finish Hedge{Color::Hex(0x6cb85a), "Leaves", 2};
inline constexpr Finish Ashlar{Cream, "Flagstones", 3.2f};
inline constexpr Finish RoofTiles{Color::Hex(0xdb7650), "RoofTiles", 3};
inline constexpr Finish Ribbed{Steel, "Ribs", 2};
inline constexpr Finish Planks{Color::Hex(0xcfa273), "Ribs", 2.4f};
}  // namespace Finishes

std::vector<Model::Material> Materials();

/// Writes the pictures that the materials name.
void WritePictures(const std::filesystem::path& folder);

}  // namespace Art::City
