#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Playtest {

/// Keeps what the game logs, and looks out for errors that the script has not allowed.
class LogWatch {
public:
    void Allow(std::string text);

    /// One line for each message since this process started.
    std::string Text() const;
    /// Raises the first error that was not allowed, if there has been one.
    void RaiseUnexpected() const;

private:
    void Hear(Platform::Log::Level level, std::string_view message);

    mutable std::mutex mutex;
    std::vector<std::string> allowed;
    std::string lines;
    std::optional<std::string> unexpected;
    Platform::Log::Listener listener{[this](auto level, auto message) { Hear(level, message); }};
};

}  // namespace Playtest
