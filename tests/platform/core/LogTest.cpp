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
        {"\xe2\x82\xac \xf0\x9f\x98\x80", "\xe2\x82\xac \xf0\x9f\x98\x80"},
        // An escape written long, a surrogate and a number past the last character.
        {"\xc0\x9b", "\\xc0\\x9b"},
        {"\xe0\x80\x9b", "\\xe0\\x80\\x9b"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const auto& [raw, written] : cases) {
        Log::Warning("{}", raw);
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(written)) << written;
    }
}

}  // namespace
}  // namespace Platform
