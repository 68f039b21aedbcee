#pragma once

#include <filesystem>

#include "art/kit/Mesh.h"

namespace Art {

/// What lies about to be picked up. `Spin` is the part that turns, and floats over its own ring of light.
struct PickupArt {
    std::string Name;
    Mesh Spin;
    Color Ring;  ///< the glow on the ground, which says from afar what kind it is
};

std::vector<PickupArt> Drops();
std::vector<PickupArt> Treasures();

/// Writes a model for each.
void MakePickups(const std::filesystem::path& folder);

}  // namespace Art
