/*
 * Builds interface scenes from JSON text and compares the places that the layout gives them. IsAt
 * takes the lower left corner and the size in screen pixels, with y up, on a screen of 1920 by
 * 1080 unless a test resizes it. After a change, Frames or Play lets the engine run, so that the
 * next check sees the new layout. The later tests cover text, fades, animation clips and themes.
 */
#include "UiTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheShapeOfTheScreen) {
    Show(R"("/Corner": {"UiRect": {"Anchor": "TopRight", "Margin": [20, 10], "Size": [200, 100]}},
            "/Folder": {"/Bar": {"UiRect": {"Anchor": "StretchBottom", "Margin": [100, 0, 20, 30], "Size": [0, 60]},
                                 "/Face": {"Image": {}}}})");
    // 1920 - 20 - 200 gives x 1700 and 1080 - 10 - 100 gives y 970. The bar's margins run left,
    // top, right, bottom, which leaves 1920 - 100 - 20 = 1800 for its width.
    EXPECT_THAT(PlaceOf("Corner"), IsAt(1700, 970, 200, 100));
    EXPECT_THAT(PlaceOf("Folder/Bar/Face"), IsAt(100, 30, 1800, 60));

    Screen::Resize(1260, 540);
    Frames();
    // The smaller of the two ratios sets the scale: here the height, 540 / 1080 = 0.5, and in the
    // next size the width, 960 / 1920. Sizes and margins are halved, while anchors follow the real
    // edges.
    EXPECT_THAT(PlaceOf("Corner"), IsAt(1150, 485, 100, 50));
    EXPECT_THAT(PlaceOf("Folder/Bar/Face"), IsAt(50, 15, 1200, 30));

    Screen::Resize(960, 720);
    Frames();
    EXPECT_THAT(PlaceOf("Corner"), IsAt(850, 665, 100, 50));
}

TEST_F(LayoutTest, WorldPositionsArePixelsAndCanBeWritten) {
    Screen::Resize(960, 540);
    Show(R"("/Mark": {"UiRect": {"Anchor": "BottomLeft", "Size": [40, 40]}})");
    ObjectAt("Mark").SetPosition({100, 50, 0});
    // At half a pixel a unit, (100, 50) on screen is (200, 100) on the canvas. No frame runs in
    // between, so both directions must work at once.
    EXPECT_THAT(At<UiRect>("Mark").AnchoredPosition(), IsNear(Vec2(200, 100), 0.01f));

    At<UiRect>("Mark").SetAnchoredPosition({10, 20});
    EXPECT_THAT(ObjectAt("Mark").Position(), IsNear(Vec3(5, 10, 0), 0.01f));
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoring) {
    Show(R"("/Left": {"UiRect": {"Anchor": "BottomLeft", "Size": [400, 400]},
                      "/Kept": {"UiRect": {"Anchor": "Stretch", "Margin": 50}},
                      "/Moved": {"active": false, "UiRect": {"Anchor": "TopLeft", "Margin": 10, "Size": [20, 20]}}},
            "/Right": {"UiRect": {"Anchor": "BottomRight", "Size": [600, 200]}})");
    // Cloned while the original still hangs under Left, so the clone must take over the anchoring
    // and not the place.
    Instantiate(ObjectAt("Left/Moved"), {.Parent = ObjectAt("Right")});
    ObjectAt("Left/Kept").SetParent(ObjectAt("Right"));
    ObjectAt("Left/Moved").SetParent(ObjectAt("Right"), Keep::LocalPose);
    Frames();
    // Unchanged on screen, although the new parent lies elsewhere. The other two keep their
    // anchoring: 1320 + 10 from the left edge of Right, and 200 - 10 - 20 up from the bottom.
    EXPECT_THAT(PlaceOf("Right/Kept"), IsAt(50, 50, 300, 300));
    EXPECT_THAT(PlaceOf("Right/Moved"), IsAt(1330, 170, 20, 20));
    EXPECT_THAT(PlaceOf("Right/Moved(Clone)"), IsAt(1330, 170, 20, 20));
}

TEST_F(LayoutTest, RowsShareOutWhatIsLeftAndCloseUpOverHiddenChildren) {
    Show(R"("/Row": {"UiRect": {"Anchor": "BottomLeft", "Size": [500, 100]}, "Row": {"Padding": 10, "Spacing": 20},
                     "/Fixed": {"UiRect": {"Size": [80, 40]}}, "/One": {"UiRect": {"Grow": 1}},
                     "/Badge": {"UiRect": {"Floats": true, "Size": [10, 10]}}, "/Two": {"UiRect": {"Grow": 2}}})");
    // Padding leaves 480 units; the fixed child takes 80 and two gaps take 40, so 360 are shared
    // out 1 to 2 as 120 and 240. The floating badge takes no part and is centred in the row.
    EXPECT_THAT(PlaceOf("Row/Fixed"), IsAt(10, 30, 80, 40));
    EXPECT_THAT(PlaceOf("Row/One"), IsAt(110, 10, 120, 80));
    EXPECT_THAT(PlaceOf("Row/Two"), IsAt(250, 10, 240, 80));
    EXPECT_THAT(PlaceOf("Row/Badge"), IsAt(245, 45, 10, 10));

    ObjectAt("Row/One").SetActive(false);
    ObjectAt("Row/Two").SetSiblingIndex(0);
    Frames();
    // With one child hidden there is one gap: 480 - 80 - 20 = 380.
    EXPECT_THAT(PlaceOf("Row/Two"), IsAt(10, 10, 380, 80));
}

TEST_F(LayoutTest, AColumnFitsItsWrappedTextAndItsGridInOneLayout) {
    Show(R"("/Panel": {"UiRect": {"Anchor": "TopLeft", "Size": [240, 0], "Fit": "Height"}, "Column": {"Padding": 10},
                       "/Text": {"Label": {"Size": 40, "LineHeight": 1, "Text": "Short"}},
                       "/Grid": {"Grid": {"Cell": [100, 50], "Spacing": [20, 5]},
                                 "/A": {"Image": {}}, "/B": {"Image": {}}, "/C": {"Image": {}}}})");
    // The height is 10 + 40 for the text + 105 for two grid rows + 10 = 165. Inside the padding
    // are 220 units, just enough for two cells of 100 and their gap of 20.
    EXPECT_THAT(PlaceOf("Panel"), IsAt(0, 915, 240, 165));
    EXPECT_THAT(PlaceOf("Panel/Grid/B"), IsAt(130, 980, 100, 50));

    const int layouts = Interface::Current().LayoutCount();
    At<Label>("Panel/Text").SetText("Wraps between целые words");
    Frames(5);
    // The text now takes four lines, 120 units more than before, and pushes the grid down. This
    // must settle in a single layout, not one for the text and another for the column.
    EXPECT_THAT(PlaceOf("Panel/Grid/C"), IsAt(10, 805, 100, 50));
    EXPECT_EQ(Interface::Current().LayoutCount(), layouts + 1);
}

TEST_F(LayoutTest, TextBreaksAtBlanksAndShrinksToFit) {
    const struct {
        std::string_view Text;
        // Blanks at the end neither start a line nor add width, an empty line counts, a hyphen
        // allows a break, a word too long is split, and a cut-off UTF-8 character still makes a
        // line.
        int Lines;
    } cases[] = {{"", 0},        {"MM MM      ", 1}, {"MM\n\nMM", 3}, {"MMM MMM", 2},
                 {"MMM-MMM", 2}, {"MMMMMMMMM", 3},   {"\xd0", 1}};
    TextBlock block;
    for (const auto& [text, lines] : cases) {
        block.Set(text, {.Size = 25}, {100, 30});
        EXPECT_EQ(block.LineCount(), lines) << text;
        EXPECT_LE(block.Extent().x, 100) << text;
    }
    block.SetToFit("MMMMMMMMM", {.Size = 25}, {100, 100}, 5);
    EXPECT_EQ(block.LineCount(), 1);
    // Shrinking must stop near the largest size that fits, not at just any smaller one.
    EXPECT_GT(block.Extent().x, 90);
}

TEST_F(LayoutTest, ACrossFadeEndsExactlyOnItsTarget) {
    Show(R"("/Veil": {"Image": {}})");
    At<Image>("Veil").CrossFade(0.3f, 0.5f);
    Play(0.25);
    // Halfway from 1 to 0.3 is 0.65.
    EXPECT_NEAR(At<Image>("Veil").Fade(), 0.65f, 0.01f);
    Play(0.3);
    // Compared exactly: the end must be the target itself and not a sum of steps close to it.
    EXPECT_EQ(At<Image>("Veil").Fade(), 0.3f);
}

TEST_F(LayoutTest, ClipsMoveAndTintItWhileTheGameIsPaused) {
    WriteContent({{"Sliding.animator.json", R"({"RealTime": true, "States": {"Open": {"Clip": "SlideIn"}}})"},
                  {"SlideIn.clip.json", R"({"Keys": {"UiRect.Position": [[0, [0, -500]], [0.2, [0, 100]]],
                                                     "Image.Color": [[0, "#000000"], [0.2, "#ff0000"]]}})"}});
    Screen::Resize(1920, 1080);
    Time::SetScale(0);
    Show(R"("/Panel": {"UiRect": {"Size": [200, 100]}, "Image": {},
                       "Animator": {"Graph": "Sliding"}})");
    // The first key already holds on the first frames: the centre is at about 540 - 500 = 40, not
    // at 540.
    EXPECT_LT(CenterOf("Panel").y, 100);
    Play(0.3);
    EXPECT_THAT(PlaceOf("Panel"), IsAt(860, 590, 200, 100));
    EXPECT_EQ(At<Image>("Panel").Color, Color::Hex(0xff0000));
}

TEST_F(LayoutTest, StylesAndColoursComeFromTheThemeAndMistakesAreNamed) {
    const std::string font = Content::Load<Font>(Font::DefaultName)->Bytes();
    std::string spoilt = font;
    // Flips a single bit and keeps the length, so the error below cannot come from the file's
    // size.
    spoilt[font.size() / 2] ^= 1;
    WriteContent({{"interface/Theme.theme.json", R"({"Colors": {"Red": "#ff0000"}, "Styles": {
                      "Base": {"Color": "Red/0.5", "Radius": 5}, "Round": {"Style": "Base", "Radius": 9, "Outline": 1}}})"},
                  {"Cut.ttf", std::string_view(font).substr(0, font.size() / 2)},
                  {"Spoilt.ttf", spoilt}});
    Show(R"("/Box": {"Image": {"Style": "Round", "Outline": 2}})");
    const Image& copy = Instantiate(At<Image>("Box"));
    // Radius comes from Round over Base, colour from Base through Round, and the outline from the
    // image itself over its style. The copy must carry the same results.
    EXPECT_EQ(std::tuple(copy.Color, copy.Radius, copy.Outline), std::tuple(Color{1, 0, 0, 0.5f}, 9, 2));

    EXPECT_THAT([&] { Build(R"({"Image": {"Style": "Square"}})"); }, Raises("no style Square"));
    EXPECT_THAT([&] { Build(R"({"Image": {"Sprite": "Icons#paus"}})"); }, Raises("no icon paus"));
    EXPECT_THAT([&] { Build(R"({"Label": {"Font": "Cut"}})"); }, Raises("Cut.ttf"));
    EXPECT_THAT([&] { Build(R"({"Label": {"Font": "Spoilt"}})"); }, Raises("Spoilt.ttf"));
}

}  // namespace
}  // namespace Platform
