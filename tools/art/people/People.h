#pragma once

#include "art/people/Look.h"

namespace Art {

/// Everyone who gets a model.
std::vector<Look> Cast();

void MakePeople(const std::filesystem::path& folder);

}  // namespace Art
