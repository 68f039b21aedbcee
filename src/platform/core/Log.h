#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log, on standard error. Any thread may write to it.
namespace Platform::Log {

enum class Level { Debug, Info, Warning, Error, Off };

/// Lines below this level are not printed; listeners still hear them. Starts at Info.
void SetPrintedLevel(Level level);

void Write(Level level, std::string_view text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives: on the writer's thread, one line at a time.
class Listener {
public:
    using Function = std::function<void(Level, std::string_view)>;

    explicit Listener(Function hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Function hear;
};

}  // namespace Platform::Log
