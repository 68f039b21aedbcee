#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/system/WallClock.h"
#include "platform/system/Window.h"

namespace Platform {

/// The defaults suit a test: no window, nothing kept, and a run that goes the same way every time.
struct EngineSettings {
    /// Earlier folders win.
    std::vector<std::filesystem::path> ContentFolders;
    std::uint64_t Seed = 0;
    /// Where the preference store lives. Without one it is only in memory.
    std::filesystem::path DataFolder;
    WindowSettings Display;
    SoundOutput Sound = SoundOutput::None;
    /// Where the wall clock starts, to move on with the frames while the worker keeps in step with them. None is the
    /// real clock.
    std::optional<FileTime> VirtualClock = WallClock::VirtualStart;
    /// For developers: a file that gets a line on each frame of `Engine::Run`, to find where a frame's time went.
    std::filesystem::path FrameLog;
};

/// The whole platform, from its start to its orderly end. There is one at a time.
class Engine {
public:
    /// Raises an error, worded for the player, when something that it needs is missing.
    explicit Engine(const EngineSettings& settings);
    /// Runs the quit hooks unless they have run, destroys every object and saves the store.
    ~Engine();

    /// One frame, `realSeconds` after the last.
    void RunFrame(double realSeconds);

    /// Runs frames in real time until the application is asked to quit, and then the quit hooks. False when the last
    /// save failed.
    bool Run();

private:
    struct Services;
    std::unique_ptr<Services> services;
    std::filesystem::path frameLog;
};

}  // namespace Platform
