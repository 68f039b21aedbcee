#pragma once

#include <filesystem>
#include <optional>

#include "platform/system/WallClock.h"

namespace Playtest {

/// How far a script has come: all that one process passes to the next at a restart.
struct Handover {
    size_t NextLine = 0;
    Platform::FileTime Clock = Platform::WallClock::VirtualStart;
    std::filesystem::path Store;

    /// None in a script's first process.
    static std::optional<Handover> Receive();

    /// Replaces this process by a new one with the same arguments.
    [[noreturn]] void PassOn(char** arguments) const;
};

}  // namespace Playtest
