/*
 * Renders small scenes and checks single pixels or counts of them in the captured picture. The
 * canvas of 1920 by 1080 units is shown on 960 by 540 pixels, so sizes in the scenes are twice
 * those in the checks. Draw lays a black ground under the scene and captures it; PixelAt and
 * CountPixels then read the stored picture, which some tests replace with a later capture.
 */
#include "UiTest.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Label.h"

namespace Platform {
namespace {

const Vec3 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Dark{0, 0, 0}, Light{255, 255, 255};

/// At half a pixel a unit, with a picture "Quarters": red and green above, blue and white below.
class DrawingTest : public UiTest {
protected:
    DrawingTest() {
        Picture quarters({16, 16}, {255, 255, 255, 255});
        quarters.Paste(Picture({8, 8}, {255, 0, 0, 255}), {0, 0});
        quarters.Paste(Picture({8, 8}, {0, 255, 0, 255}), {8, 0});
        quarters.Paste(Picture({8, 8}, {0, 0, 255, 255}), {0, 8});
        // The picture and the display size must be in place before Restart, so that the new engine
        // starts with them.
        quarters.WritePng(Settings.ContentFolders.front() / "Quarters.png");
        Settings.Display.Width = 960;
        Settings.Display.Height = 540;
        Restart();
    }

    void Draw(std::string_view children) {
        Show(fmt::format(R"("/Ground": {{"Image": {{"Color": "#000000"}}}}, {})", children));
        picture = Renderer::Capture();
    }

    /// In pixels from the middle of the picture, y up.
    Vec3 PixelAt(int x, int y) const { return Vec4(picture.At(picture.Size.x / 2 + x, picture.Size.y / 2 - 1 - y)); }

    // Takes in low and leaves out high. It looks at green alone, so white and green pixels count
    // as bright, while red, blue and black count as 0.
    int CountPixels(glm::ivec2 low, glm::ivec2 high, int least, int most = 255) const {
        int count = 0;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) count += PixelAt(x, y).g >= least && PixelAt(x, y).g <= most;
        }
        return count;
    }

    Picture picture;
};

auto Is(Vec3 color) {
    return IsNear(color, 4.f);
}

TEST_F(DrawingTest, ShapesHaveSharpEdgesAndAreLayeredFadedAndClipped) {
    Draw(R"("/Card": {"UiRect": {"Size": [400, 200], "Clips": true},
                      "Image": {"Color": "#ff0000", "Radius": 60, "Outline": 8, "OutlineColor": "#00ff00"},
                      "/Bar": {"UiRect": {"Size": [900, 20]}, "CanvasGroup": {"Alpha": 0.5}, "Image": {"Color": "#0000ff"}}})");
    // The card is 200 by 100 pixels, so its top row is y 49 and y 50 lies outside. The outline of
    // 8 units takes the rows 46 to 49.
    EXPECT_THAT(PixelAt(0, 50), Is(Dark));
    EXPECT_THAT(PixelAt(0, 49), Is(Green));
    EXPECT_THAT(PixelAt(0, 46), Is(Green));
    EXPECT_THAT(PixelAt(0, 45), Is(Red));
    // The corner's arc has a radius of 30 pixels around (70, 20); this pixel is about 39 away from
    // there and so is cut off.
    EXPECT_THAT(PixelAt(97, 47), Is(Dark));
    EXPECT_GT(CountPixels({70, 20}, {100, 50}, 30, 220), 20) << "the corner is not smooth";
    EXPECT_THAT(PixelAt(0, 0), Is((Red + Blue) / 2.f));
    // The bar is 450 pixels wide, but the card clips it at x 100.
    EXPECT_THAT(PixelAt(100, 0), Is(Dark));
}

TEST_F(DrawingTest, SpritesAreUprightSlicedAndFilled) {
    Draw(R"("/Plain": {"UiRect": {"Size": [200, 200], "Position": [-400, 0]}, "Image": {"Sprite": "Quarters"}},
            "/Sliced": {"UiRect": {"Size": [200, 200]}, "Image": {"Sprite": {"Picture": "Quarters", "Border": [12, 12, 0, 0]}}},
            "/Dial": {"UiRect": {"Size": [200, 200], "Position": [400, 0]}, "Image": {"Fill": "Clockwise", "FillAmount": 0.625}})");
    EXPECT_THAT(PixelAt(-225, 25), Is(Red));
    EXPECT_THAT(PixelAt(-175, 25), Is(Green));
    EXPECT_THAT(PixelAt(-225, -25), Is(Blue));
    // Borders of 12 at the left and top leave the last 4 by 4 pixels of the picture, which are
    // white, to be stretched. The corner keeps its size: 6 pixels on screen, of which red takes
    // the first 4.
    EXPECT_THAT(PixelAt(-49, 48), Is(Red));
    EXPECT_THAT(PixelAt(-40, 40), Is(Light));
    // The fill of 0.625 covers 225 degrees clockwise from the top. The four points lie at about
    // 45, 198, 252 and 315 degrees, so the first two are lit.
    EXPECT_THAT(PixelAt(225, 25), Is(Light));
    EXPECT_THAT(PixelAt(190, -30), Is(Light));
    EXPECT_THAT(PixelAt(170, -10), Is(Dark));
    EXPECT_THAT(PixelAt(175, 25), Is(Dark));
    EXPECT_GT(CountPixels({150, -50}, {200, 0}, 30, 220), 30) << "the dial's hand is not smooth";
    EXPECT_EQ(CountPixels({195, -50}, {250, -10}, 0, 254), 0) << "its halves leave a seam";
}

TEST_F(DrawingTest, TextIsUprightAndAsSharpInALargerPicture) {
    Draw(R"("/Letter": {"Label": {"Text": "Г", "Size": 200}})");
    for (const int multiple : {1, 3}) {
        picture = Renderer::Capture(multiple);
        const int reach = 60 * multiple;
        // The letter has its stem at the left and its bar at the top. An empty lower right quarter
        // therefore rules out a turned or mirrored one.
        EXPECT_EQ(CountPixels({0, -reach}, {reach, 0}, 1), 0);
        EXPECT_GT(CountPixels({0, 0}, {reach, reach}, 255), 100 * multiple * multiple);
        EXPECT_GT(CountPixels({-reach, -reach}, {0, 0}, 255), 200 * multiple * multiple);
        // One row across the stem may hold a half-lit pixel at either edge. Enlarging a small
        // glyph for the triple picture would give more.
        EXPECT_LE(CountPixels({-reach, -1}, {reach, 0}, 1, 254), 2) << "the stem's edges are blurred";
    }
}

TEST_F(DrawingTest, AFullAtlasSpoilsNothingThatWasDrawnBefore) {
    Draw(R"("/First": {"UiRect": {"Size": [200, 200]}, "Image": {"Radius": 999, "Color": "#00ff00"}})");
    const int area = CountPixels({-60, -60}, {60, 60}, 128);
    // A hundred sizes of a huge letter overfill the glyph atlas. They must stay clear of the
    // middle, where the circle is counted again.
    for (int size = 700; size < 800; ++size) {
        Label& label = SceneObject::Create("Large", canvas).Add<Label>();
        label.SetText("W");
        label.SetFormat({.Size = float(size), .Align = Alignment::Left});
    }
    picture = Renderer::Capture();
    EXPECT_EQ(CountPixels({-60, -60}, {60, 60}, 128), area);
    EXPECT_NEAR(area, Pi * 50 * 50, 30);
}

class Spinner final : public Component {
    // Placed in pixels from the top left, this covers x -50 to 49 and y 0 to 99 as PixelAt counts.
    // A quarter turn clockwise brings red to the upper right and green below it.
    void OnGui() override { Gui::Picture({{430, 170}, {100, 100}}, Content::Load<Sprite>("Quarters"), 90); }
};

TEST_F(DrawingTest, GuiPicturesArePlacedFromTheTopAndTurnClockwise) {
    SceneObject::Create("Spinner").Add<Spinner>();
    Draw(R"("/Nothing": {})");
    EXPECT_THAT(PixelAt(25, 75), Is(Red));
    EXPECT_THAT(PixelAt(25, 25), Is(Green));
    EXPECT_THAT(PixelAt(25, -5), Is(Dark));
}

TEST_F(DrawingTest, SpritesAndTextInTheWorldAreNotMirrored) {
    Build(
        R"({"/Eye": {"position": [0, 0, -5], "Camera": {"Orthographic": true, "OrthographicSize": 2.7, "Clear": "Solid", "Background": "#000000"}},
              "/Sprite": {"position": [-2, 0, 0], "scale": 6, "WorldSprite": {"Sprite": "Quarters"}},
              "/Text": {"WorldText": {"Text": "Г"}, "scale": 2}})");
    Frames();
    picture = Renderer::Capture();
    // The camera shows 2.7 units above and below the middle, which makes 100 pixels a unit; the
    // sprite at -2 is thus centred on x -200.
    EXPECT_THAT(PixelAt(-225, 25), Is(Red));
    EXPECT_THAT(PixelAt(-175, 25), Is(Green));
    EXPECT_EQ(CountPixels({0, -60}, {60, 0}, 1), 0);
    EXPECT_GT(CountPixels({0, 0}, {60, 60}, 250), 100);
    EXPECT_GT(CountPixels({-60, -60}, {0, 0}, 250), 200);
}

}  // namespace
}  // namespace Platform
