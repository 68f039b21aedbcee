#include "playtest/Handover.h"

#include <unistd.h>

#include <cstring>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace Playtest {

using namespace Platform;

namespace {

constexpr const char* Variable = "PLAYTEST_HANDOVER";

}  // namespace

std::optional<Handover> Handover::Receive() {
    const char* text = std::getenv(Variable);
    if (!text) return {};
    const auto [line, rest] = SplitOnce(text, ' ');
    const auto [clock, store] = SplitOnce(rest, ' ');
    return Handover{ParseNumber<size_t>(line).value(), ParseNumber<FileTime>(clock).value(), store};
}

void Handover::PassOn(char** arguments) const {
    setenv(Variable, fmt::format("{} {} {}", NextLine, Clock, Store.string()).c_str(), 1);
    std::fflush(nullptr);
    // The link itself, which still leads to this very program after a build has replaced the file.
    execv("/proc/self/exe", arguments);
    throw Error("cannot restart: {}", std::strerror(errno));
}

}  // namespace Playtest
