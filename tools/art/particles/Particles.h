#pragma once

#include <filesystem>

namespace Art {

/// The pictures of particles, trails and beams: white, for effects to tint, and clear at their edges.
void MakeParticles(const std::filesystem::path& folder);

}  // namespace Art
