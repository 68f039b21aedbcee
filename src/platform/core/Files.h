#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// The whole file. Raises an error that names it when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file, making its folders first. Raises an error that names it when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Platform
