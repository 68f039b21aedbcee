#pragma once

#include <filesystem>

#include "art/city/works/Works.h"

namespace Art::City {

/// Builds everything on the island. Another `variant` builds other houses on the same plan.
Works BuildCity(const Island& island, int variant = 0);

/// Writes the city's models, pictures, navigation mesh and template.
void MakeCity(const std::filesystem::path& folder);

/// Writes the city four times the area, for measuring: the files of its own, named "LargeCity…", and a scene
/// `LargeCity` that is the game's with it. It takes the pictures and the props' shapes from the city's own.
void MakeLargeCity(const std::filesystem::path& folder);

}  // namespace Art::City
