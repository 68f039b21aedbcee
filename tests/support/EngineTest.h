#pragma once

#include "platform/core/Log.h"
#include "support/Matchers.h"
#include "support/TestEngine.h"

namespace Platform {

/// Fails the running test for every logged error that the test has not taken.
class ErrorWatch {
public:
    ~ErrorWatch() { EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged"; }

    /// What has been logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    Log::Listener listener{[this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
        if (level == Log::Level::Warning) warnings.emplace_back(text);
    }};
};

/// The fixture for whatever needs the engine.
class EngineTest : public testing::Test, public ErrorWatch, public TestEngine {};

}  // namespace Platform
