/*
 * Draws small scenes, captures them and compares the colour at chosen points of the world with
 * values worked out by hand. Coloured cards stand before a camera that looks along z with a view
 * of 90 degrees, so a card 10 wide at a distance of 5 fills the picture. Where colours cannot
 * tell, the last frame's triangle counts show what was drawn. Several tests change a material, a
 * camera or the quality between two captures, so the order of their lines matters.
 */
#include "platform/core/Files.h"
#include "platform/render/RenderTest.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/system/Window.h"

namespace Platform {
namespace {

using PictureTest = RenderTest;

TEST_F(PictureTest, NothingIsMirroredAndBacksAreHidden) {
    Card({3, 3, 5}, 1, "#ff0000");
    // A half turn shows the card's back, which must not be drawn. The negative scale of the next
    // card must not be taken for one, though it reverses the winding too.
    Card({-3, 3, 5}, 1, "#00ff00").SetEuler({0, 180, 0});
    Card({-3, -3, 5}, 1, "#0000ff").SetLocalScale({-1, 1, 1});
    const Picture picture = Renderer::Capture(2);
    ASSERT_EQ(picture.Size, glm::ivec2(2 * Side));
    // x = 3 at depth 5 lies 3/5 of the way from the middle to the right edge, at 0.8 of the width,
    // and y = 3 at 0.2 of the height from the top, as rows count downwards.
    EXPECT_EQ(picture.At(205, 51), Picture::Pixel(255, 0, 0, 255));
    EXPECT_THAT(ColorAt(picture, {-3, 3, 5}), Shows(0, 0, 0));
    EXPECT_THAT(ColorAt(picture, {-3, -3, 5}), Shows(0, 0, 1));

    // The sign's arrow is at its right end, on a model's own material in batched scenery.
    Build(R"({"position": [0, -6, -6], "Scenery": {"Model": "Courtyard"}})");
    const Vec3 arrow = ColorAt({2.7f, 0, 4.68f}), margin = ColorAt({-3.4f, 0.7f, 4.68f});
    EXPECT_GT(arrow.r, arrow.b + 0.4f);
    EXPECT_GT(margin.b, margin.r);
}

TEST_F(PictureTest, BlendsFromFarToNearAndBehindSolids) {
    // The red card is nearer but made first, so the mix is right only if the renderer sorts by
    // distance. Green at half over black gives (0, 0.5, 0), and red at half over that gives (0.5,
    // 0.25, 0).
    Card({0, 0, 4}, 4, "#ff000080");
    Card({0, 0, 6}, 12, "#00ff0080", R"(, "Blend": "Blend")");
    Card({1, 0, 3}, 0.5f, "#0000ff");
    Card({0, -1, 3.5f}, 0.5f, "#0000ff", R"(, "Blend": "Additive")");
    Build(R"({"LineRenderer": {"Width": 0.5, "ColorAlong": "#ffffff", "Points": [[-4, 1.5, 5], [4, 1.5, 5]]}})");
    const Picture picture = Renderer::Capture();
    EXPECT_THAT(ColorAt(picture, {0, 0, 4}), Shows(0.5f, 0.25f, 0));
    EXPECT_THAT(ColorAt(picture, {1, 0, 3}), Shows(0, 0, 1));
    EXPECT_THAT(ColorAt(picture, {0, -1, 3.5f}), Shows(0.5f, 0.25f, 1));
    EXPECT_THAT(ColorAt(picture, {0, 1.5f, 5}), Shows(1, 0.5f, 0.5f));
}

TEST_F(PictureTest, OverridesReachOneRendererAndSharedMaterialsAll) {
    SceneObject& first = Card({-2, 0, 5}, 1, "#ffffff");
    SceneObject& second = Instantiate(first, {.At = Pose{{0, 0, 5}}});
    Instantiate(first, {.At = Pose{{2, 0, 5}}}).Require<MeshRenderer>().Tint = Color::Hex(0x00ffff);
    // From here the second card has a material of its own, so the yellow given to the shared one
    // below passes it by. The third keeps the shared material, and its renderer's tint multiplies
    // that: yellow times cyan is green.
    second.Require<MeshRenderer>().OwnMaterial().Tint = Color::Hex(0x0000ff);
    first.Require<MeshRenderer>().SharedMaterial()->Tint = Color::Hex(0xffff00);
    const Picture picture = Renderer::Capture();
    EXPECT_THAT(ColorAt(picture, {-2, 0, 5}), Shows(1, 1, 0));
    EXPECT_THAT(ColorAt(picture, {0, 0, 5}), Shows(0, 0, 1));
    EXPECT_THAT(ColorAt(picture, {2, 0, 5}), Shows(0, 1, 0));
}

TEST_F(PictureTest, FogIsLinearAndTheFarEdgeDissolvesWithoutIt) {
    camera->Background = Color::Hex(0x0000ff);
    SceneObject& card = Card({0, 0, 30}, 20, "#ff0000");
    EXPECT_THAT(ColorAt(Forward), Shows(1, 0, 0));
    // Close to the far edge the card has dissolved into the background, although there is no fog
    // yet.
    card.SetPosition({0, 0, 98});
    EXPECT_THAT(ColorAt(Forward), Shows(0, 0, 1));

    Atmosphere& air = Environment::Current();
    air.Fog = true, air.FogStart = 10, air.FogEnd = 50;
    // (20 - 10) / (50 - 10) = 0.25 of the way into the fog, which takes the background's colour
    // here.
    card.SetPosition({0, 0, 20});
    EXPECT_THAT(ColorAt(Forward), Shows(0.75f, 0, 0.25f));

    // Under the sky, what has dissolved cannot be told from the sky.
    camera->Clear = Camera::Clearing::Sky;
    card.SetPosition({0, 0, 98});
    const Vec3 before = ColorAt({0, 3, 98});
    card.SetActive(false);
    EXPECT_THAT(ColorAt({0, 3, 98}), IsNear(before, 0.02f));
}

TEST_F(PictureTest, ShadowsFallAwayFromTheSunAndStandStill) {
    // The sun stands 45 degrees up on the side of negative x. The ball is 4 above the floor's top
    // at y = -5, so its shadow falls 4 towards positive x, at (4, -5, 9). The ball itself only
    // casts and is not seen.
    Environment::Current().SunBearing = 270;
    Environment::Current().SunHeight = 45;
    Build(R"({"position": [0, -5.5, 10], "scale": [40, 1, 40], "MeshRenderer": {"Mesh": "Exhibits#Cube"}})");
    MeshRenderer& caster =
        Build(R"({"position": [0, -1, 9], "scale": 2, "MeshRenderer": {"Mesh": "Exhibits#Ball", "Shadows": "Only"}})")
            .Require<MeshRenderer>();
    camera->Object().LookAt({4, -5, 9});
    const Picture first = Renderer::Capture();
    const Vec3 sunny = ColorAt(first, {4, -5, 5});
    EXPECT_LT(ColorAt(first, {4, -5, 9}).r, sunny.r - 0.2f);
    EXPECT_GT(Renderer::LastFrame().ShadowTriangles, 0);

    // A magnified point in its soft edge, from places a fraction of a texel apart along the line of sight.
    Vec3 edge(4, -5, 7.9f);
    // The ball has a radius of 1, so its shadow's edge lies about z = 8. The search below walks to
    // where the light has dropped by 0.1.
    camera->FieldOfView = 2;
    camera->Object().LookAt(edge + Forward * 0.1f);
    const Picture magnified = Renderer::Capture();
    while (edge.z < 8.05f && ColorAt(magnified, edge).r > sunny.r - 0.1f) edge.z += 0.002f;
    camera->Object().LookAt(edge);
    const Vec3 seen = ColorAt(edge);
    ASSERT_NEAR(seen.r, sunny.r - 0.1f, 0.05f);
    for (int i = 0; i < 4; ++i) {
        // The camera moves along its own line of sight, so the point stays in the middle of the
        // picture. A shadow grid that slid along with the camera would change its brightness.
        camera->Object().SetPosition(Normalized(edge) * (0.013f * i));
        EXPECT_THAT(ColorAt(edge), IsNear(seen, 0.015f));
    }

    caster.Shadows = ShadowRole::None;
    EXPECT_THAT(ColorAt(edge), IsNear(sunny, 0.02f));
}

TEST_F(PictureTest, SceneryCastsBeyondTheSharpShadows) {
    Environment::Current().SunBearing = 0;
    Environment::Current().SunHeight = 45;
    Build(R"({"Scenery": {"Model": "Courtyard"}})");
    // From this height the ground lies beyond the sharp shadows, so the far map has to darken (0,
    // 0, 5).
    camera->Object().SetPosition({0, 50, 5});
    camera->Object().SetEuler({90, 0, 0});
    camera->FieldOfView = 30;
    const Picture picture = Renderer::Capture();
    EXPECT_LT(ColorAt(picture, {0, 0, 5}).r, ColorAt(picture, {0, 0, 0}).r - 0.15f);

    // The far map is kept, and not drawn again.
    const int withFarMap = Renderer::LastFrame().ShadowTriangles;
    Renderer::Capture();
    const int nearOnly = Renderer::LastFrame().ShadowTriangles;
    EXPECT_LT(nearOnly, withFarMap);

    // Once the camera has moved on a little, the next one is drawn aside a share at a time, and then shown.
    camera->Object().SetPosition({0, 63, 5});
    int shares = 0;
    // Each of these four frames draws the near shadows and a share of the far map, and the shares
    // must add up to exactly one whole map.
    for (int share = 0; share < 4; ++share) {
        Renderer::Capture();
        EXPECT_LT(Renderer::LastFrame().ShadowTriangles, withFarMap);
        shares += Renderer::LastFrame().ShadowTriangles - nearOnly;
    }
    EXPECT_EQ(shares, withFarMap - nearOnly);
    const Picture moved = Renderer::Capture();
    EXPECT_EQ(Renderer::LastFrame().ShadowTriangles, nearOnly);
    EXPECT_LT(ColorAt(moved, {0, 0, 5}).r, ColorAt(moved, {0, 0, 0}).r - 0.15f);
}

TEST_F(PictureTest, DetailFollowsDistanceAndQuality) {
    // A distance of 30 is short of the switch at 40, yet the far version shows at first: the
    // quality level at the start makes the distance count for more, and the highest brings the
    // near version back.
    Card({0, 0, 30}, 20, "#ff0000").Require<MeshRenderer>().ShowTo = 40;
    Card({0, 0, 30}, 20, "#00ff00").Require<MeshRenderer>().ShowFrom = 40;
    Card({0, 0, -30}, 20, "#0000ff").Require<MeshRenderer>().Shadows = ShadowRole::None;
    const auto trianglesInView = [] { return Renderer::LastFrame().Triangles - Renderer::LastFrame().ShadowTriangles; };
    EXPECT_THAT(ColorAt(Forward), Shows(0, 1, 0));
    EXPECT_EQ(trianglesInView(), 2);
    Quality::SetLevel(Quality::Highest);
    EXPECT_THAT(ColorAt(Forward), Shows(1, 0, 0));
}

TEST_F(PictureTest, EdgesAreSmoothedAsTheQualityTableSays) {
    WriteContent({{"render/Drawing.quality.json", R"({"Levels": [{}, {"SmoothEdges": true}, {"Samples": 4},
                                                                 {"SmoothEdges": true, "Samples": 4}]})"}});
    Build(R"({"Camera": {"FieldOfView": 90, "Clear": "Solid"}})");
    Card({0, 0, 5}, 5, "#ffffff").SetEuler({0, 0, 20});
    for (int level = Quality::Lowest; level <= Quality::Highest; ++level) {
        Quality::SetLevel(level);
        const auto greys = std::ranges::count_if(Renderer::Capture().Pixels,
                                                 [](Picture::Pixel pixel) { return pixel.r > 30 && pixel.r < 225; });
        // Only the first entry of the table smooths nothing, so only the lowest level may stay at
        // 100 greys or fewer.
        EXPECT_EQ(greys > 100, level > Quality::Lowest) << "level " << level << ": " << greys;
    }
}

TEST_F(PictureTest, AMagnifiedPictureKeepsItsEdgesSharp) {
    // Two black texels beside two white ones, each as wide as a quarter of the screen.
    const auto texture = std::make_shared<Texture>(glm::ivec2(4, 1));
    texture->Update({0, 0}, {4, 1},
                    std::array<std::uint8_t, 16>{0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255});
    Card({0, 0, 5}, 10, "#ffffff").Require<MeshRenderer>().OwnMaterial().Picture = Asset<Texture>(texture);
    const Picture picture = Renderer::Capture();
    // Counted along the middle row, where a texel is Side / 4 pixels wide. Grey must take up less
    // than half of that.
    int greys = 0;
    for (int x = 0; x < picture.Size.x; ++x) greys += picture.At(x, Side / 2).r > 30 && picture.At(x, Side / 2).r < 225;
    // Filtered bilinearly, the edge would be grey across a whole texel's width.
    EXPECT_LT(greys, Side / 4 / 2);
    EXPECT_GT(greys, 0) << "an edge is still smoothed";
}

TEST_F(PictureTest, AnOpaquePictureFromAFileKeepsItsColoursAtSixteenBits) {
    // Four texels, each a quarter of the screen wide: the channels in their places, and a dark grey just under a step
    // of each channel, which dropping the low bits would show a step darker.
    Picture swatches({4, 1});
    swatches.Pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {65, 68, 65, 255}};
    const std::filesystem::path file = testing::TempDir() + "Swatches.png";
    swatches.WritePng(file);
    WriteContent({{"Swatches.png", ReadFile(file)}});
    PlaceCamera();
    Card({0, 0, 5}, 10, "#ffffff").Require<MeshRenderer>().OwnMaterial().Picture = Content::Load<Texture>("Swatches");
    const Picture picture = Renderer::Capture();
    // The card spans -5 to 5, so a texel is 2.5 wide and the four middles lie at -3.75, -1.25,
    // 1.25 and 3.75.
    EXPECT_THAT(ColorAt(picture, {-3.75f, 0, 5}), Shows(1, 0, 0));
    EXPECT_THAT(ColorAt(picture, {-1.25f, 0, 5}), Shows(0, 1, 0));
    EXPECT_THAT(ColorAt(picture, {1.25f, 0, 5}), Shows(0, 0, 1));
    EXPECT_THAT(ColorAt(picture, {3.75f, 0, 5}), Shows(65 / 255.f, 68 / 255.f, 65 / 255.f));
}

TEST_F(PictureTest, APictureFromAFileWithOneSeeThroughTexelKeepsItsAlpha) {
    // White on the left, and on the right one texel that lets the red card behind show through its cut.
    Picture stencil({2, 1});
    // Both texels are white and differ only in alpha, so red on the right can come from nothing
    // but the cut.
    stencil.Pixels = {{255, 255, 255, 255}, {255, 255, 255, 0}};
    const std::filesystem::path file = testing::TempDir() + "Stencil.png";
    stencil.WritePng(file);
    WriteContent({{"Stencil.png", ReadFile(file)}});
    PlaceCamera();
    Card({0, 0, 6}, 12, "#ff0000");
    Card({0, 0, 5}, 10, "#ffffff", R"(, "Blend": "Cutout")").Require<MeshRenderer>().OwnMaterial().Picture =
        Content::Load<Texture>("Stencil");
    const Picture picture = Renderer::Capture();
    EXPECT_THAT(ColorAt(picture, {-2.5f, 0, 5}), Shows(1, 1, 1));
    EXPECT_THAT(ColorAt(picture, {2.5f, 0, 5}), Shows(1, 0, 0));
}

TEST_F(PictureTest, WaterThatIsNotOpaqueShowsWhatIsUnderItOnlyFromCloseBy) {
    // Water is level: the camera looks straight down on it, and on a red floor under it.
    camera->Object().SetEuler({90, 0, 0});
    // The floor is 2 below the water at either depth, so the two measurements differ only in how
    // far away the camera is.
    const auto redThrough = [&](float depth) {
        SceneObject& floor = Card({0, -depth - 2, 0}, 30, "#ff0000");
        SceneObject& water = Card({0, -depth, 0}, 30, "#0000ff80");
        for (SceneObject* card : {&floor, &water}) card->SetEuler({90, 0, 0});
        water.Require<MeshRenderer>().OwnMaterial().Shading = Material::Lighting::Water;
        const float red = ColorAt({0, -depth, 0}).r;
        floor.Destroy();
        water.Destroy();
        Frames();
        return red;
    };
    EXPECT_GT(redThrough(5), redThrough(50) + 0.25f);
}

TEST_F(PictureTest, CamerasDrawInOrderWithTheirOwnLayersRectanglesAndPasses) {
    Card({0, 0, 5}, 20, "#ff0000");
    Card({0, 0, 8}, 20, "#00ff00").SetLayer(5);
    Camera& map =
        Build(R"({"Camera": {"Orthographic": true, "Depth": 1, "Viewport": [0.5, 0.5, 0.5, 0.5]}})").Require<Camera>();
    map.VisibleLayers = LayerMask::Only(5);
    // The pass maps brightness to a colour between these two: red counts as 0.3, which gives (0.3,
    // 0, 1) on the way from blue to magenta. It belongs to this camera alone, so the map's green
    // stays as it is.
    camera->Pass = {Content::Load<Shader>("Duotone"), {{"Dark", {0, 0, 1, 1}}, {"Light", {1, 0, 1, 1}}}};
    const Picture picture = Renderer::Capture();
    EXPECT_THAT(ColorAt(picture, {1, 1, 5}), Shows(0, 1, 0));
    EXPECT_THAT(ColorAt(picture, {-1, 1, 5}), Shows(0.3f, 0, 1));
    map.Depth = -1;
    EXPECT_THAT(ColorAt({1, 1, 5}), Shows(0.3f, 0, 1));
}

TEST_F(PictureTest, SkinFollowsBonesThatHaveLeftTheirModel) {
    SceneObject& original = Build(R"({"model": "Hero", "position": [0, 0, -500]})");
    // Moving the copy's hips to the seat leaves its model far behind the camera, so drawing and
    // visibility must both go by where the bones are.
    SceneObject& hero = Instantiate(original);
    EXPECT_THAT(ColorAt({0, 0.2f, 2}), Shows(0, 0, 0));
    EXPECT_FALSE(hero.GetInChildren<SkinnedMeshRenderer>()->IsVisible());

    SceneObject& seat = Build(R"({"position": [0, -1, 2]})");
    hero.FindDescendant("hips")->SetParent(seat, Keep::LocalPose);
    EXPECT_GT(Length(ColorAt({0, 0.2f, 2})), 0.2f);
    EXPECT_TRUE(hero.GetInChildren<SkinnedMeshRenderer>()->IsVisible());
    EXPECT_FALSE(original.GetInChildren<SkinnedMeshRenderer>()->IsVisible());

    // Takes the hips with it while the hero's renderer lives on, and the capture below must get
    // through without them.
    seat.Destroy();
    Frames();
    Renderer::Capture();
}

TEST_F(PictureTest, ParticlesShowTheirColourOverLifeAndATexturesChanges) {
    const auto texture = std::make_shared<Texture>(glm::ivec2(1, 1));
    texture->Update({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    SceneObject& effect = Build(R"({"position": [0, 0, 5], "ParticleSystem": {"Bursts": [[0, 1]], "Loop": false,
                                    "Size": 2, "ColorOverLife": ["#ff0000", "#0000ff"]}})");
    effect.Require<ParticleSystem>().Picture = Asset<Texture>(texture);
    // The burst comes in the first frame, so the particle is 15 frames old, a quarter of its life
    // of one second, and its colour a quarter of the way from red to blue.
    Frames(16);
    EXPECT_THAT(ColorAt(Forward), Shows(0.75f, 0, 0.25f));
    // No frame passes before the next capture, so the particle's age is the same, and cyan times
    // (0.75, 0, 0.25) leaves (0, 0, 0.25).
    texture->Update({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 255, 255, 255});
    EXPECT_THAT(ColorAt(Forward), Shows(0, 0, 0.25f));
}

TEST_F(PictureTest, APassIsCompiledBeforeItsCameraIsOnAndABrokenOneNamesItsFile) {
    WriteContent({{"Broken.glsl", "#include \"Filter\"\nnonsense"}});
    // The camera is inactive, so the error can come only from compiling its pass ahead of use.
    // Building it must not open the window, and the first capture brings the one error.
    Build(R"({"active": false, "Camera": {"Pass": {"Filter": "Broken"}}})");
    EXPECT_FALSE(Window::Current().IsOpen());
    Renderer::Capture();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.glsl")));
}

}  // namespace
}  // namespace Platform
