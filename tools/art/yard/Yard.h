#pragma once

#include <filesystem>

namespace Art {

/// The ground and the props of the scene in which physics is tried out.
void MakeYard(const std::filesystem::path& folder);

}  // namespace Art
