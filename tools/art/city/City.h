#pragma once

#include <filesystem>

#include "art/city/works/Works.h"

namespace Art::City {

/// Builds everything on the island.
Works BuildCity(const Island& island);

/// Writes the city's models, pictures, navigation mesh and template.
void MakeCity(const std::filesystem::path& folder);

}  // namespace Art::City
