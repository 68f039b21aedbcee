#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Platform {

struct EngineSettings {
    /// Earlier folders win.
    std::vector<std::filesystem::path> ContentFolders;
    std::uint64_t Seed = 0;
};

/// The whole platform, from its start to its orderly end. There is one at a time.
class Engine {
public:
    /// Raises an error, worded for the player, when something that it needs is missing.
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// One frame, `realSeconds` after the last.
    void RunFrame(double realSeconds);

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace Platform
