#include "platform/core/Log.h"

#include "support/EngineTest.h"

namespace Platform {
namespace {

using namespace std::string_literals;

class LogTest : public testing::Test, public ErrorWatch {};

TEST_F(LogTest, BytesThatCouldSteerTheTerminalAreWrittenOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain café", "plain café"},
        {"\x1b[2J\a\n", "\\x1b[2J\\x07\\x0a"},
        {"\0"s, "\\x00"},
        {"\xc2\x85 next line", "\\xc2\\x85 next line"},
        {"\xc2\xa0", "\xc2\xa0"},
        // A character cut short at the very end.
        {"end \xc2", "end \\xc2"},
        {"end \xe2\x82", "end \\xe2\\x82"},
        {"\xff\xfe", "\\xff\\xfe"},
    };
    for (const auto& [raw, written] : cases) {
        Log::Warning("{}", raw);
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(written)) << written;
    }
}

}  // namespace
}  // namespace Platform
