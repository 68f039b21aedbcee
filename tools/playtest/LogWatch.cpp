/*
 * Collects every message it hears and remembers the first error that no allowed text excuses,
 * which RaiseUnexpected then throws on each call. One mutex guards all of this.
 */
#include "playtest/LogWatch.h"

#include "platform/core/Error.h"

namespace Playtest {

using namespace Platform;

void LogWatch::Allow(std::string text) {
    const std::scoped_lock lock(mutex);
    allowed.push_back(std::move(text));
}

std::string LogWatch::Text() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

void LogWatch::RaiseUnexpected() const {
    const std::scoped_lock lock(mutex);
    if (unexpected) throw Error("the game logged an error: {}", *unexpected);
}

void LogWatch::Hear(Log::Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    lines.append(message).push_back('\n');
    if (level < Log::Level::Error || unexpected) return;
    const auto excuses = [&](const std::string& text) { return message.find(text) != std::string_view::npos; };
    // An allowed text need only occur somewhere in the message, and excuses nothing heard before
    // it was added.
    if (std::ranges::none_of(allowed, excuses)) unexpected = message;
}

}  // namespace Playtest
