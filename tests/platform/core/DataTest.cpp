/*
 * Checks that enumerations and JSON data survive the way to text and back, and that broken text
 * raises an error with the name of its file.
 */
#include "platform/core/Data.h"

#include "platform/core/Names.h"
#include "support/Matchers.h"

namespace Platform {
namespace {

enum class Mood { None = -2, Calm = 0, Angry2 = 40 };

TEST(Names, EnumerationsConvertBothWays) {
    EXPECT_THAT(EnumValues<Mood>(), testing::ElementsAre(Mood::None, Mood::Calm, Mood::Angry2));
    EXPECT_EQ(EnumName(Mood::None), "None");
    EXPECT_EQ(EnumName(static_cast<Mood>(3)), "3");
    EXPECT_EQ(ParseEnum<Mood>("Angry2"), Mood::Angry2);
    // A mere beginning of a name must not match.
    EXPECT_EQ(ParseEnum<Mood>("Angry"), std::nullopt);
    EXPECT_EQ(TypeName<Mood>(), "Mood");
}

TEST(Data, KeepsOrderAndPrecisionThroughText) {
    // The long integer lies beyond 2^53, where a double would lose its last digit, and "z" before
    // "a" shows that keys are not sorted.
    const std::string json = R"({"z": [1, 0.1, true, null], "a": {"time": 133801632000000001, "t": "é\n\"\\"}})";
    EXPECT_EQ(Data::Parse("// a comment\n" + json).ToJson(), json);
    EXPECT_EQ(Data::Parse(Data::Parse(json).ToPrettyJson()), Data::Parse(json));
    EXPECT_EQ(Data(0.1f).ToJson(), "0.1");
}

TEST(Data, BrokenTextIsAnErrorThatNamesTheFile) {
    EXPECT_THAT([] { Data::Parse("{\n\"a\": 1,\n}", "A.json"); }, Raises("A.json: parse error at line 3"));
    EXPECT_THAT([] { Data::Parse(R"({"a": 1, "a": 2})", "A.json"); }, Raises("A.json: the key \"a\" is written twice"));
    // Deep nesting must end in an error before it can exhaust the stack.
    EXPECT_THAT([] { Data::Parse(std::string(100'000, '['), "A.json"); }, Raises("nested too deeply"));
}

}  // namespace
}  // namespace Platform
