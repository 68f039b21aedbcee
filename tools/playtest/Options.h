#pragma once

#include <filesystem>

namespace Playtest {

struct Options {
    std::filesystem::path Script;
    std::filesystem::path Save;  ///< empty for a new store that goes when the script ends
    std::filesystem::path Out = ".";
    std::filesystem::path Content;  ///< empty for none; else a folder of content beside the game's
    std::uint64_t Seed = 1;
    bool Draw = false;
    int Width = 1280;
    int Height = 720;
    /// As the program was called, ending in null.
    char** Arguments = nullptr;
};

}  // namespace Playtest
