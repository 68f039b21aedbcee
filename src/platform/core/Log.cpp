#include "platform/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Platform::Log {
namespace {

constexpr std::array LevelNames{"debug", "info", "warning", "error"};

std::recursive_mutex mutex;
Level printedLevel = Level::Info;
std::vector<const Listener::Function*> listeners;

}  // namespace

void SetPrintedLevel(Level level) {
    const std::scoped_lock lock(mutex);
    printedLevel = level;
}

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (level >= printedLevel) {
        // Not fmt::print, which throws when standard error is closed or full.
        const std::string line = fmt::format("{}: {}\n", LevelNames.at(static_cast<size_t>(level)), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (const Listener::Function* hear : listeners) (*hear)(level, text);
}

Listener::Listener(Function hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(&this->hear);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, &hear);
}

}  // namespace Platform::Log
