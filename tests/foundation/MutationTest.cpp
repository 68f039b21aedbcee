/*
 * Feeds randomly damaged documents to the serializer and to the saved profile. ValidDocuments
 * gives one text for each kind of stored value, and Mutate cuts, mixes and overwrites them using a
 * seeded random stream. The first test accepts a result or an Error and nothing else. The second
 * puts the damaged text in place of one stored entry and demands that reading it never raises and
 * that a neighbouring key keeps its value.
 */
#include "foundation/StoredSamples.h"
#include "foundation/profile/BaseProfile.h"
#include "platform/core/Text.h"
#include "platform/system/Preferences.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using namespace Samples;

/// A sample. UPDRAFT_MUTATIONS asks for more, best in the build with the sanitizers.
int MutationCount() {
    const char* asked = std::getenv("UPDRAFT_MUTATIONS");
    // An unset variable gives null, and the default of 2000 applies.
    return asked ? ParseNumber<int>(asked).value() : 2000;
}

std::vector<std::string> ValidDocuments() {
    Stop first;
    Depot second;
    // The links contain a cycle, a self-reference and a null. The stops may be locals because only
    // text leaves this function.
    first.Links = {&second, &first};
    second.Links = {&first, nullptr};
    const AnyValue::Map parameters{{"FOV", AnyValue::Of(AnyValue::List{AnyValue::Of("Range"), AnyValue::Of(60.f)})}};
    return {KorvaSerializier::JSONSerialize(12),
            KorvaSerializier::JSONSerialize(std::int64_t{133933392000000001}),
            KorvaSerializier::JSONSerialize(std::numeric_limits<float>::max()),
            KorvaSerializier::JSONSerialize(std::string("a\"\n€😀")),
            KorvaSerializier::JSONSerialize(Death::Water),
            KorvaSerializier::JSONSerialize(Progress{true, 3, 10}),
            KorvaSerializier::JSONSerialize(Outfit{.Weapons = {{"WeaponSlot0", 7}}}),
            KorvaSerializier::JSONSerialize(OrderedMap<int, int>{{4, 20}, {5, 30}}),
            KorvaSerializier::JSONSerialize(parameters),
            KorvaSerializier::JSONSerialize(Route{&first, &second})};
}

/// Cuts, overwrites or inserts: random bytes, tokens that mean something, and pieces of other documents.
std::string Mutate(const std::vector<std::string>& documents, RandomStream& random) {
    static constexpr std::string_view Tokens[] = {"{",
                                                  "}",
                                                  "[",
                                                  "]",
                                                  "\"",
                                                  ",",
                                                  "\\u",
                                                  "\\ud800",
                                                  "-",
                                                  "null",
                                                  "1e308",
                                                  "999999999",
                                                  R"("$id":"0",)",
                                                  R"("$ref":"0",)",
                                                  R"({"$ref":"1"})"};
    // The + 1 makes the end of the text a possible place, and 0 the only one in an empty text.
    // This relies on Range leaving out its upper bound, since erase, insert and replace throw when
    // the position lies past the end.
    const auto placeIn = [&](const std::string& text) { return random.Range(0, static_cast<int>(text.size()) + 1); };
    std::string text = random.Pick(documents);
    // One to three edits, each working on the result of the one before.
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
        const int at = placeIn(text);
        const std::string& other = random.Pick(documents);
        switch (random.Range(0, 5)) {
            // Near the end, erase takes just the characters that are left.
            case 0: text.erase(at, random.Range(1, 12)); break;
            // At the very end there is nothing to overwrite, and the byte is appended.
            case 1: text.replace(at, 1, 1, static_cast<char>(random.Range(0, 256))); break;
            case 2: text.insert(at, random.Pick(Tokens)); break;
            case 3: text.insert(at, other); break;
            // Joins the start of this text to the tail of another. With [1,2] cut at 3 and {"a":5}
            // taken from 5, the result is [1,5}.
            case 4: text.replace(at, text.npos, other, placeIn(other)); break;
        }
    }
    return text;
}

class MutationTest : public GameTest {
protected:
    MutationTest() {
        RegisterSamples();
        // Must follow RegisterSamples, as the documents contain the registered type names.
        documents = ValidDocuments();
        // Damaged documents can cause a warning in every round, which would flood the output.
        Log::SetPrintedLevel(Log::Level::Error);
    }
    // The printed level is set through a static call and not held by the fixture, so it has to be
    // put back for the tests that follow.
    ~MutationTest() override { Log::SetPrintedLevel(Log::Level::Info); }

    std::vector<std::string> documents;
};

TEST_F(MutationTest, TheSerializerReadsOrRaises) {
    // A fixed seed repeats the same mutations in each run, so a failure can be reproduced.
    RandomStream random(1);
    int readable = 0;
    for (int i = 0; i < MutationCount(); ++i) {
        const std::string text = Mutate(documents, random);
        try {
            // Whatever could be read must also be writable, so the result goes straight back
            // through the writer.
            KorvaSerializier::JSONSerialize(KorvaSerializier::JSONDeserialize(text));
            // Counted before the typed read, which may raise on a document that was readable
            // without a type.
            ++readable;
            KorvaSerializier::JSONDeserialize<Route>(text);
        } catch (const Error&) {
        }
        TakeWarnings();
    }
    // With 2000 rounds more than 40 must be readable. Otherwise nearly all texts would fail in the
    // parser and the code behind it would go untested.
    EXPECT_GT(readable, MutationCount() / 50) << "the mutations hardly get past the parser";
}

TEST_F(MutationTest, TheProfileLosesNoOtherKeyAndNeverRaises) {
    BaseProfile::StoreArray(std::array{1}, "Victim");
    BaseProfile::StoreValue(7, "Bystander");
    BaseProfile::MainThreadSerialize();

    // The damaged entry is read as the length of the array and also directly as several types, so
    // that each conversion meets text meant for another.
    const std::function<void()> uses[] = {
        [] { BaseProfile::ResolveArray<int>("Victim"); },
        [] { BaseProfile::ResolveValue("VictimLength", false); },
        [] { BaseProfile::ResolveValue("VictimLength", 0.f); },
        [] { BaseProfile::ResolveValue("VictimLength", std::int64_t{0}); },
        [] { BaseProfile::ResolveValue("VictimLength", Death::Fall); },
        [] { BaseProfile::ResolveValue("VictimLength", std::string()); },
        [] { BaseProfile::ResolveValue("VictimLength", std::make_shared<Outfit>()); },
    };
    RandomStream random(2);
    for (int i = 0; i < MutationCount(); ++i) {
        const std::string text = Mutate(documents, random);
        // Writes the raw text under the entry's full stored name, prefix included, bypassing the
        // profile's own writing. Load then has to take it in.
        Preferences::SetText("v1_3_VictimLength", text);
        BaseProfile::Load();
        ASSERT_NO_THROW(random.Pick(uses)()) << text;
        ASSERT_EQ(BaseProfile::GetValue<int>("Bystander"), 7) << text;
        // Saving in every round lets the next Load and the Bystander check reveal damage done
        // while writing, too.
        BaseProfile::MainThreadSerialize();
        TakeWarnings();
    }
}

}  // namespace
}  // namespace Game
