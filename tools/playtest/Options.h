#pragma once

#include <filesystem>

namespace Playtest {

struct Options {
    std::filesystem::path Script;
    std::filesystem::path Save;  ///< empty for a new store that goes when the script ends
    std::filesystem::path Out = ".";
    std::uint64_t Seed = 1;
    bool Draw = false;
    int Width = 1280;
    int Height = 720;
    /// As the program was called, ending in null.
    char** Arguments = nullptr;
};

}  // namespace Playtest
