#pragma once

#include <optional>

#include "art/clips/Posture.h"
#include "art/kit/Canvas.h"

namespace Art {

/// The material of whatever shines by itself.
inline constexpr const char* GlowingMaterial = "Glowing";

/// Something to hold, with the middle of the fist at the origin. A barrel runs along z; a blade along y, edge to z.
struct WeaponArt {
    std::string Name;
    Mesh Body;
    std::optional<Vec3> Muzzle;
    std::optional<Handhold> LeftFist;
    Mesh Barrels;             ///< a part that spins about the line of fire
    Vec3 IconTurn{0, 82, 0};  ///< degrees, as seen along z
};

std::vector<WeaponArt> Guns();
std::vector<WeaponArt> MeleeWeapons();
std::vector<WeaponArt> Ammunition();

/// A plate whose side view is this outline of (z, y), with its edges cut back.
Mesh Slab(const Outline& side, float thickness, const Paint& paint);

/// A profile of (radius, z), listed from the back, spun about a line along z at that height.
Mesh Tube(float height, const Outline& profile, const Paint& paint);

/// The mesh as seen along z, shaded and outlined, as large as fits.
Canvas Icon(const Mesh& mesh);

/// Writes a model and an icon for each.
void MakeWeapons(const std::filesystem::path& folder);

}  // namespace Art
