/*
 * Pins down the JSON text the serializer writes and what it accepts back. Most tests pass a value
 * through ExpectText, which writes it, reads it without naming a type and writes it again, so the
 * type name in the text has to carry enough to rebuild the value. The later tests cover object
 * graphs with shared and circular links, then text that is malformed, of the wrong type or built
 * to exhaust resources. Malformed text raises Error, while well-formed text that doesn't fit the
 * requested type gives an empty result.
 */
#include "foundation/serialization/KorvaSerializier.h"

#include "foundation/StoredSamples.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using namespace Samples;

class KorvaSerializierTest : public GameTest {
protected:
    // The sample types need their stored names before a test writes or reads them.
    KorvaSerializierTest() { RegisterSamples(); }

    /// Checks the text, and that reading it gives what writes it again.
    template <class T>
    static void ExpectText(const T& value, std::string_view text) {
        EXPECT_EQ(KorvaSerializier::JSONSerialize(value), text);
        const AnyValue read = KorvaSerializier::JSONDeserialize(text);
        EXPECT_TRUE(read.Get<T>()) << text;
        // Comparing texts instead of values also serves types without an equality operator, such
        // as Progress and Outfit.
        EXPECT_EQ(KorvaSerializier::JSONSerialize(read), text);
    }
};

TEST_F(KorvaSerializierTest, PlainValuesAreWrappedWithTheirType) {
    ExpectText(true, R"({"$content":true,"$type":"System.Boolean"})");
    ExpectText(5, R"({"$content":5,"$type":"System.Int32"})");
    // This number is above 2^53 and odd, so a detour through double would change its last digits.
    ExpectText(std::int64_t{133933392000000001}, R"({"$content":133933392000000001,"$type":"System.Int64"})");
    ExpectText(1.0, R"({"$content":1.0,"$type":"System.Double"})");
    // Widened from float, the value is no longer the double nearest to 0.1, and it takes 17 digits
    // to keep it exact.
    ExpectText(double{0.1f}, R"({"$content":0.10000000149011612,"$type":"System.Double"})");
    ExpectText(Death::Fall, R"({"$content":"Fall","$type":"SuicideAchievment+DethType"})");
    // An empty value has no type to name, so it is a bare null without the wrapper.
    EXPECT_EQ(KorvaSerializier::JSONSerialize(AnyValue()), "null");
}

TEST_F(KorvaSerializierTest, FloatsHaveSevenDigitsAndTheLargestSurvives) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // 16777216 has eight digits and is rounded to 16777220, so the text is stable over a round
    // trip although the number is not.
    const std::pair<float, std::string_view> cases[] = {{0.1f, "0.1"},          {-2, "-2.0"},
                                                        {1 / 3.f, "0.3333333"}, {16777216, "16777220.0"},
                                                        {1e-7f, "1E-07"},       {Largest, "3.402823E+38"}};
    for (const auto& [value, text] : cases) {
        ExpectText(value, fmt::format(R"({{"$content":{},"$type":"System.Single"}})", text));
    }
    // Seven digits cut the largest float to 3.402823E+38, which lies below it. The reader has to
    // turn that text back into the limit itself, and the full 3.4028235E+38 must not overflow.
    EXPECT_EQ(*KorvaSerializier::JSONDeserialize<float>(KorvaSerializier::JSONSerialize(-Largest)), -Largest);
    EXPECT_EQ(*KorvaSerializier::JSONDeserialize<float>("3.4028235E+38"), Largest);
}

TEST_F(KorvaSerializierTest, TextsAreEscapedIntoAscii) {
    // The zero character is added on its own because a string built from a literal would end at
    // it.
    const std::string text = std::string("\"\\/\a\b\f\n\r\t") + '\0' + "éЖ€😀";
    // The slash stays bare, while \a and \0 are escapes beyond standard JSON that the reader must
    // accept too. The last character lies above U+FFFF and takes a surrogate pair.
    const std::string_view json =
        R"({"$content":"\"\\/\a\b\f\n\r\t\0\u00e9\u0416\u20ac\ud83d\ude00","$type":"System.String"})";
    ExpectText(text, json);
    EXPECT_EQ(KorvaSerializier::JSONDeserialize(json).To<std::string>(), text);
}

TEST_F(KorvaSerializierTest, RecordsAndMapsEndWithTheirType) {
    ExpectText(
        Progress{false, 3, 10},
        R"({"isDone":false,"achiveCounter":3,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})");
    // Fields with a declared type hold no type name of their own, and an empty map is still
    // written, as {}.
    ExpectText(Outfit{.Weapons = {{"WeaponSlot0", 7}}, .Powers = {1, 2, 3}},
               R"({"Weapons":{"WeaponSlot0":7},"Skin":{},"Powers":[1,2,3],"$type":"Sample.Outfit"})");
    ExpectText(OrderedMap<std::string, bool>{{"b", true}, {"a", false}},
               R"({"b":true,"a":false,"$type":"Map<System.String,System.Boolean>"})");
    // Integer keys can't be member names, so the map becomes a list of Key and Value pairs under
    // $content.
    ExpectText(OrderedMap<int, int>{{4, 20}},
               R"({"$content":[{"Key":4,"Value":20}],"$type":"Map<System.Int32,System.Int32>"})");
    ExpectText(OrderedMap<std::string, bool>(), R"({"$type":"Map<System.String,System.Boolean>"})");
    // An empty map drops $content even with integer keys, so the reader must accept a wrapper that
    // holds nothing but the type.
    ExpectText(OrderedMap<int, int>(), R"({"$type":"Map<System.Int32,System.Int32>"})");
}

TEST_F(KorvaSerializierTest, ValuesOfAnyTypeNestWithOrWithoutTheirTypeNames) {
    // The list and its elements are held as values of any type, so each one names its own type,
    // unlike the fields of a record.
    const AnyValue::Map document{{"FOV", AnyValue::Of(AnyValue::List{AnyValue::Of("Range"), AnyValue::Of(60.f)})}};
    ExpectText(document, R"({"FOV":{"$content":[{"$content":"Range","$type":"System.String"},)"
                         R"({"$content":60.0,"$type":"System.Single"}],"$type":"System.Object[]"},)"
                         R"("$type":"Map<System.String,System.Object>"})");

    // Text written by hand has no type names, so To must turn the plain list into a List and the
    // whole number 60 into a float.
    const auto byHand = KorvaSerializier::JSONDeserialize(R"( {"FOV": ["Range", 60]} )").To<AnyValue::Map>();
    EXPECT_EQ(byHand.Find("FOV")->To<AnyValue::List>().at(1).To<float>(), 60);
}

TEST_F(KorvaSerializierTest, SharedObjectsAreWrittenOnceAndComeBackShared) {
    Stop first, lonely;
    Depot second;
    first.Links = {&second, &lonely};
    second.Links = {&first, nullptr};
    // first and second are each reached twice, so they get an $id, numbered in the order they are
    // met; lonely is reached once and gets none. The $id follows the fields, so the reference to 0
    // stands inside object 0 before its $id has been read. Depot names its type because the links
    // are declared as Stop.
    const std::string text = KorvaSerializier::JSONSerialize(Route{&first, &second});
    EXPECT_EQ(text, R"({"$content":[{"Point":{"x":0.0,"y":0.0,"z":0.0},"Links":[)"
                    R"({"Point":{"x":0.0,"y":0.0,"z":0.0},"Links":[{"$ref":"0"},null],"Risk":"Fall",)"
                    R"("$id":"1","$type":"Sample.Depot"},{"Point":{"x":0.0,"y":0.0,"z":0.0},"Links":[]}],"$id":"0"},)"
                    R"({"$ref":"1"}],"$type":"Sample.Stop[]"})");

    const std::shared_ptr<Route> read = KorvaSerializier::JSONDeserialize<Route>(text);
    ASSERT_TRUE(read);
    // These compare pointers: two equal copies would fail.
    EXPECT_EQ(read->at(0)->Links.at(0), read->at(1));
    EXPECT_EQ(read->at(1)->Links.at(0), read->at(0));
}

TEST_F(KorvaSerializierTest, AReferenceMayComeBeforeItsObject) {
    const auto read = KorvaSerializier::JSONDeserialize<Route>(
        R"([{"$ref":"7"}, {"$type":"Sample.Depot", "$id":"7", "Risk":1, "Unknown":null, "Point":{"y":2}}])");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at(0), read->at(1));
    EXPECT_EQ(read->at(0)->Point, Vec3(0, 2, 0));
    EXPECT_EQ(dynamic_cast<Depot&>(*read->at(0)).Risk, Death::Water);
}

TEST_F(KorvaSerializierTest, ALongChainNeedsNoStack) {
    std::vector<Stop> stops(100'000);
    // The remainder closes the ring, so the last stop links to the first. In the text each stop is
    // nested in the one before, which would cost a recursive reader or writer a stack frame for
    // each of the 100,000.
    for (size_t i = 0; i < stops.size(); ++i) stops[i].Links = {&stops[(i + 1) % stops.size()]};
    const auto read = KorvaSerializier::JSONDeserialize<Route>(KorvaSerializier::JSONSerialize(Route{&stops[0]}));
    ASSERT_TRUE(read);
    size_t length = 1;
    // The walk starts at 1 for the first stop and ends on coming back to it.
    for (const Stop* stop = read->at(0)->Links.at(0); stop != read->at(0); stop = stop->Links.at(0)) ++length;
    EXPECT_EQ(length, stops.size());
}

TEST_F(KorvaSerializierTest, MalformedTextRaisesAndTheWrongTypeGivesNone) {
    for (const char* text : {"", "{", "[1,]", "[1 2]", "{\"a\"}", "1 1", "\"\\q\"", "\"\\u12\"", "tru", "1e999"}) {
        EXPECT_THROW(KorvaSerializier::JSONDeserialize<Route>(text), Error) << text;
    }
    // These parse but make no Route: a plain number, a number as an element, a reference to no
    // object, a registered type that is not a Stop, and an unknown type.
    for (const char* text : {"5", "[5]", R"([{"$ref":"9"}])", R"([{"$type":"Sample.Outfit"}])", R"([{"$type":"X"}])"}) {
        EXPECT_FALSE(KorvaSerializier::JSONDeserialize<Route>(text)) << text;
    }
}

TEST_F(KorvaSerializierTest, HostileDocumentsExhaustNeitherStackNorMemory) {
    // The chain of stops above nests at least as deep but is read as a Route, so one depth limit
    // for both kinds of reading would break that test.
    EXPECT_THROW(KorvaSerializier::JSONDeserialize(std::string(200'000, '[') + std::string(200'000, ']')), Error);

    std::string doubling = R"([{"$id":"0"})";
    for (int i = 1; i < 30; ++i) {
        // Each object refers twice to the one before. Expanded into copies, the last of the 30
        // would hold 2^29, about 537 million, copies of the first, from a very short text.
        doubling += fmt::format(R"(,{{"$id":"{0}","a":{{"$ref":"{1}"}},"b":{{"$ref":"{1}"}}}})", i, i - 1);
    }
    EXPECT_THROW(KorvaSerializier::JSONDeserialize(doubling + "]"), Error);
}

}  // namespace
}  // namespace Game
