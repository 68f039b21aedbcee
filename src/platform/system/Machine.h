#pragma once

#include <filesystem>
#include <string_view>

/// The computer that the program runs on.
namespace Platform::Machine {

/// All of its memory, in MiB.
int MemorySize();
/// What this process holds of it, in MiB.
double MemoryInUse();

std::filesystem::path Executable();

/// The folder `name` in the user's XDG data folder. Raises an error when the user has none.
std::filesystem::path UserDataFolder(std::string_view name);

/// Shows an http or https link in the user's browser. Anything else is refused with a warning. With no visible
/// window, as in tests and scripts, the link is only logged.
bool OpenLink(std::string_view link);

}  // namespace Platform::Machine
