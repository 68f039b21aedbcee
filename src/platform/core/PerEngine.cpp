#include "platform/core/PerEngine.h"

#include <vector>

namespace Platform {
namespace {

std::vector<std::function<void()>> resets;

}  // namespace

void CallAtNextReset(std::function<void()> reset) {
    resets.push_back(std::move(reset));
}

void ResetPerEngineValues() {
    // A destructor may make another value, which then goes too.
    while (!resets.empty()) {
        const std::function<void()> reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

}  // namespace Platform
