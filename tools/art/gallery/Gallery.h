#pragma once

#include <filesystem>

namespace Art {

/// The courtyard and the exhibits of the scene that shows what the renderer can do.
void MakeGallery(const std::filesystem::path& folder);

}  // namespace Art
