/*
 * Builds scene objects from small JSON files and checks what comes out: copies, nested and
 * extended templates, scenes, values reached by path, and the wording of errors. A few made-up
 * records, an asset type and a component stand for the kinds of field, and their Describe
 * functions give the names and limits that JSON and paths go by. The fixture registers these types
 * before it writes the files that use them. Its Tower template feeds the tests up to the one on
 * mistakes, and a test that needs more files writes them on top.
 */
#include "Spy.h"
#include "platform/content/Calls.h"
#include "platform/scene/Inspect.h"

namespace Platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Content spells a value by its name: "High" in a tune reads as Tone::High, and "Mid" is refused
// with the list of names.
enum class Tone { Low, High };

// A plain record, so JSON gives its fields without a "type". A copied Bell gets a Wear of its own,
// whose Shown points into the copy.
struct Wear {
    float Left = 100;
    Ref<SceneObject> Shown;

    static void Describe(Fields<Wear>& fields) {
        // Checked while JSON is read: 50 passes, and 100.5 raises an error that names the range.
        fields.Add("Left", &Wear::Left, Between(0, 100));
        fields.Add("Shown", &Wear::Shown);
    }
};

struct Tune {
    // Lets content leave out the ending, so that "Fast" finds Fast.tune.json.
    static constexpr std::array Endings{".tune.json"};
    std::vector<Tone> Tones;
    int Speed = 1;

    static void Describe(Fields<Tune>& fields) {
        fields.Add("Tones", &Tune::Tones);
        fields.Add("Speed", &Tune::Speed, AtLeast(1));
    }
};

// The empty base of a family of records. JSON has to say which member it wants, as in {"type":
// "Humming", "Notes": 3}.
struct Habit : Record {};

struct Humming final : Habit {
    int Notes = 0;

    static void Describe(Fields<Humming>& fields) { fields.Add("Notes", &Humming::Notes); }
};

class Bell : public Component {
public:
    float Size = 1;
    // Starts with a record in place, while Pastime stays null until JSON names a type for it.
    std::shared_ptr<Wear> Condition = std::make_shared<Wear>();
    std::shared_ptr<Habit> Pastime;
    Asset<Tune> Melody;
    Ref<Bell> Echo;
    Calls OnRing;

    static void Describe(Fields<Bell>& fields) {
        // Zero itself is refused, whereas the AtLeast(1) of a Tune lets its limit pass.
        fields.Add("Size", &Bell::Size, Above(0));
        fields.Add("Condition", &Bell::Condition);
        fields.Add("Pastime", &Bell::Pastime);
        fields.Add("Melody", &Bell::Melody);
        fields.Add("Echo", &Bell::Echo);
        fields.Add("OnRing", &Bell::OnRing);
        // A computed value with nothing stored behind it: ReadValue finds it, WriteValue says that
        // it can only be read, and JSON that sets it hears that there is no such field.
        fields.Watch("area", [](const Bell& bell) { return bell.Size * bell.Size; });
        // What is listed as a method can be named in OnRing. Its argument is the text in
        // parentheses, or the value of the event when there are none.
        fields.Method("Grow", &Bell::Grow);
        fields.Method("Follow", &Bell::Follow);
    }

    void Grow(float amount) { Size += amount; }
    void Follow(Bell& other) { Echo = other; }
};

// Adds nothing but a type name. It shares the Describe of Bell, fits a Ref<Bell>, and a call finds
// it as "Bell" or as "ChurchBell".
class ChurchBell final : public Bell {};

class ContentTest : public SpyTest {
protected:
    ContentTest() {
        // Humming is here because JSON picks it by name. Spy, which the Tower also uses, is
        // registered by the base constructor, which has already run.
        Types::Register<Bell, ChurchBell, Humming>();
        Types::RegisterAssets<Tune>();
        // Tower and Handbell point to each other, so loading has to cope with a circle of
        // references. Tower lies in a folder, yet both "Tower" and "town/Tower" find it. "Top" and
        // "Top/Crack" are paths from the object that holds the Bell.
        WriteContent({
            {"Slow.tune.json", R"({"Tones": ["Low", "High"], "Speed": 2})"},
            {"Fast.tune.json", R"({"extends": "Slow", "Speed": 9})"},
            {"Handbell.template.json", R"({"Bell": {"Echo": "template:Tower"}})"},
            {"town/Tower.template.json", R"json({
                "layer": "Terrain",
                "Spy": {},
                "Bell": {"Size": 2, "Melody": "Fast", "Echo": "Top", "Condition": {"Left": 50, "Shown": "Top/Crack"},
                         "Pastime": {"type": "Humming", "Notes": 3},
                         "OnRing": ["Top:Bell.Grow(4)", "Bell.Grow", "Top:ChurchBell.Follow(.)"]},
                "/Top": {"ChurchBell": {"Echo": "template:Handbell"}, "/Crack": {}},
                "/Door": {}
            })json"},
        });
    }
};

TEST_F(ContentTest, CopiesRemapReferencesCopyRecordsAndShareAssets) {
    Bell& original = Template::Load("Tower").Require<Bell>();
    EXPECT_EQ(Heard(), "") << "a template never runs";
    Bell& copy = Instantiate(original);
    // No frame has run yet, so Start is still missing.
    EXPECT_EQ(Heard(), "Tower(Clone).Created Tower(Clone).Enabled");

    EXPECT_EQ(copy.Echo->Object().Parent(), &copy.Object());
    // The way goes from the copy to its own Top, on to the Handbell template and back to the Tower
    // template. Check this before OnRing, whose last call turns the Echo of Top elsewhere.
    EXPECT_EQ(copy.Echo->Echo->Echo, &original) << "templates may point to each other, and stay shared";
    EXPECT_TRUE(copy.Condition->Shown->IsUnder(copy.Object()));
    EXPECT_NE(copy.Condition, original.Condition);
    EXPECT_EQ(copy.Condition->Left, 50);
    EXPECT_NE(copy.Pastime, original.Pastime);
    EXPECT_EQ(dynamic_cast<Humming&>(*copy.Pastime).Notes, 3);
    EXPECT_EQ(copy.Melody, original.Melody);
    // Fast sets the 9 itself and takes both Tones from Slow.
    EXPECT_EQ(std::pair(copy.Melody->Speed, copy.Melody->Tones.size()), std::pair(9, 2ul));

    // Grow(4) takes Top from 1 to 5, Grow without an argument gets the 0.5 and takes the copy from
    // 2 to 2.5, and "." passes the copy's own Bell to Follow. The template keeps its 2.
    copy.OnRing(0.5);
    EXPECT_EQ(std::tuple(copy.Echo->Size, copy.Size, original.Size), std::tuple(5, 2.5f, 2));
    EXPECT_EQ(copy.Echo->Echo, &copy);
}

TEST_F(ContentTest, TemplatesExtendAndNest) {
    // The part after # tells siblings or components of one kind apart. Fields given here are
    // merged into the template's, and null takes a component or a child away.
    SceneObject& town = Build(R"({
        "/Tower": {"extends": "Tower"},
        "/Tower#ruin": {"extends": "town/Tower", "Spy": null, "Bell": {"Condition": {"Left": 1}}, "/Door": null,
                        "/Top/Crack": {"position": [0, 7, 0]}},
        "Bell": {"Echo": "Tower#ruin/Top"},
        "Bell#small": {"Echo": "@ChurchBell", "Melody": {"extends": "Slow", "Tones": []}}
    })");
    SceneObject& ruin = town.Child(1);
    const Bell& bell = ruin.Require<Bell>();
    // The mark after # serves paths in the file and does not become part of the name.
    EXPECT_EQ(ruin.Name(), "Tower");
    // Size still comes from the template, and changing Left alone leaves Shown in place, as the
    // next lines rely on.
    EXPECT_EQ(std::pair(bell.Size, bell.Condition->Left), std::pair(2.f, 1.f));
    EXPECT_EQ(bell.Condition->Shown->Position().y, 7);
    // Crack names no layer and has that of the Tower above it.
    EXPECT_EQ(bell.Condition->Shown->Layer(), Layers::Named("Terrain"));
    EXPECT_FALSE(ruin.Get<Spy>() || ruin.FindChild("Door"));

    const std::vector<Ref<Bell>> own = town.GetAll<Bell>();
    EXPECT_EQ(own[0]->Echo, bell.Echo);
    // "@ChurchBell" searches by type instead of by path. Both towers have one, and the first in
    // the tree is taken.
    EXPECT_TRUE(own[1]->Echo->Object().IsUnder(town.Child(0)));
    // A tune written in place can extend a file too: Tones is replaced by an empty list, and the
    // Speed of 2 is inherited.
    EXPECT_EQ(own[1]->Melody->Speed, 2);
}

TEST_F(ContentTest, ASceneIsAnotherWithChanges) {
    // The files of the fixture remain, since Town still extends Tower. Fair changes a Size that
    // comes from two levels below, 2 in Tower, and drops the Well.
    WriteContent(
        {{"Town.scene.json", R"({"/Tower": {"extends": "Tower"}, "/Well": {}})"},
         {"Fair.scene.json", R"({"extends": "Town", "/Tower": {"Bell": {"Size": 3}}, "/Well": null, "/Stall": {}})"}});
    LoadScene("Fair");
    EXPECT_EQ(FindObject("Tower")->Require<Bell>().Size, 3);
    EXPECT_TRUE(FindObject("Stall"));
    EXPECT_FALSE(FindObject("Well"));
}

TEST_F(ContentTest, ValuesAreReadAndWrittenByPath) {
    Bell& bell = Spawn("Tower").Require<Bell>();
    // The path crosses a record, a reference to an object, and one coordinate of its position, so
    // the other two must stay as they are.
    WriteValue(bell, "Condition.Shown.position.y", 3);
    WriteValue(bell, "Echo.Size", 4);
    EXPECT_EQ(bell.Condition->Shown->Position(), Vec3(0, 3, 0));
    // Worked out on reading, from the Size of 4 written above: 4 * 4.
    EXPECT_EQ(ReadValue(bell, "Echo.area"), Data(16));
    // Lists count from 0, and an enum comes back as its name.
    EXPECT_EQ(ReadValue(bell, "Melody.Tones.1"), Data("High"));
    EXPECT_EQ(ReadValue(bell, "Melody.Tones.count"), Data(2));
    EXPECT_THAT([&] { WriteValue(bell, "area", 1); }, Raises("can only be read"));
    EXPECT_THAT([&] { ReadValue(bell, "Condition.Lost"); }, Raises("Wear has no member \"Lost\""));
}

TEST_F(ContentTest, MistakesNameTheFileTheObjectAndTheField) {
    // Ring nests Chain, which extends Ring, so a circle can run through a child as well as through
    // "extends" alone, as in Loop.
    WriteContent({{"Ring.template.json", R"({"/Link": {"extends": "Chain"}})"},
                  {"Chain.template.json", R"({"extends": "Ring"})"},
                  {"Loop.tune.json", R"({"extends": "Loop"})"}});
    // Pairs of the JSON for a child and a part of the message it must cause. The field is given as
    // a path from the component, with list places from 0: the bad "Mid" is Tones.1.
    const std::pair<const char*, const char*> mistakes[]{
        {R"({"Belle": {}})", "field Belle: there is no such type"},
        {R"({"Bell": {"Sise": 1}})", "field Bell.Sise: Bell has no such field"},
        {R"({"Bell": {"area": 1}})", "field Bell.area: Bell has no such field"},
        {R"({"Bell": {"Condition": {"Left": "all"}}})", "field Bell.Condition.Left: expected a number, found \"all\""},
        {R"({"Bell": {"Melody": {"Tones": ["Low", "Mid"]}}})", "field Bell.Melody.Tones.1: expected one of Low, High"},
        {R"({"Bell": {"Melody": "Loop"}})", "field Bell.Melody: Loop.tune.json extends itself"},
        {R"({"Bell": {"Echo": "Nowhere"}})", "field Bell.Echo: \"Nowhere\" points to nothing"},
        {R"({"Bell": {"Echo": ".."}})", "field Bell.Echo: \"..\" has no Bell"},
        {R"({"Bell": {"Echo": "template:Gone"}})", "field Bell.Echo: there is no file Gone.template.json"},
        {R"({"Bell": {"OnRing": "Bell.Shrink"}})", "field Bell.OnRing: Bell has no method \"Shrink\""},
        {R"j({"Bell": {"OnRing": "Bell.Grow(much)"}})j", "field Bell.OnRing: expected a number"},
        {R"({"position": [1, 2]})", "field position: expected a list of 3 numbers"},
        {R"({"layer": "Sky"})", "field layer: there is no layer \"Sky\""},
        {R"({"/Top/Crack": {}})", "field /Top/Crack: there is no child \"Top\""},
        {R"({"extends": "Ring"})", "field extends: Ring.template.json extends or nests itself"},
        {R"({"Bell": {"Size": 0}})", "field Bell.Size: expected a number above 0, found 0"},
        {R"({"Bell": {"Condition": {"Left": 100.5}}})", "field Bell.Condition.Left: expected a number from 0 to 100"},
        {R"({"Bell": {"Melody": {"Speed": 0}}})", "field Bell.Melody.Speed: expected a number of at least 1, found 0"},
    };
    for (const auto& [json, problem] : mistakes) {
        // The quote after "Bad/Part" is left out of the pattern on purpose of matching objects
        // further down as well.
        EXPECT_THAT([&] { Build(fmt::format(R"({{"/Part": {}}})", json), "Bad"); },
                    testing::ThrowsMessage<Error>(
                        AllOf(HasSubstr("Bad.template.json"), HasSubstr("object \"Bad/Part"), HasSubstr(problem))));
    }
    // Too large for any field, it is a mistake of the file's text, placed by its keys.
    EXPECT_THAT([&] { Build(R"({"/Part": {"Bell": {"Size": 1}, "/Lip": {"position": [0, 1e400, 0]}}})", "Bad"); },
                Raises("Bad.template.json: number overflow parsing '1e400', under /Part > /Lip > position > 1"));
    // A build that fails halfway leaves no objects behind.
    EXPECT_EQ(World::Current().ObjectCount(), 0);
}

}  // namespace
}  // namespace Platform
