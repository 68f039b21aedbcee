/*
 * Tests the camera's parameter sets: how values blend when the active set changes, how a set is
 * written out and read back, and what a broken document does. Documents come as strings given to
 * Deserialize or, in the last test, from the content folder when an object is built. Errors are
 * compared by their text, so rewording a message breaks these tests.
 */
#include "camera/CameraTest.h"
#include "camera/config/Configs.h"
#include "platform/scene/Inspect.h"

namespace Game::Character {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(CameraTest, TheActiveSetBlendsAtDoubleSpeedAndGoesOnFromWhereItIs) {
    Config& config = Parameters();
    config.Deserialize(R"({"Default": {"FOV": ["Range", 60, 20, 100]}, "Aim": {"FOV": ["Range", 40, 20, 100]},
                           "Transitions": {"Default": 0.4, "Aim": 0.4}, "Remark": 7})");
    Frames();
    EXPECT_TRUE(config.SetCameraMode("Aim"));
    Frames(6);
    // Asking for the set already active, or for a name that does not exist, returns false and
    // leaves the running blend alone: six frames have taken 60 to 60 - 0.625 * 20 = 47.5.
    EXPECT_FALSE(config.SetCameraMode("Aim"));
    EXPECT_FALSE(config.SetCameraMode("Unknown"));
    EXPECT_NEAR(manager->ViewCamera->FieldOfView, 47.5, 0.01);
    // As a script reads them: the blended value of a range, the chosen option of a selection.
    EXPECT_NEAR(ReadValue(config, "currParams.FOV").AsFloat(), 47.5, 0.01);
    EXPECT_EQ(ReadValue(config, "currentMode"), Data("Aim"));
    EXPECT_EQ(ReadValue(view->Require<CollisionConfig>(), "currParams.CollisionAlgorithm"), Data("Spherical"));

    config.SetCameraMode("Default");
    Frames(6);
    // The way back starts from 47.5, not 40, so the same 0.625 applies to the 12.5 still to go and
    // gives about 55.31.
    EXPECT_NEAR(config.GetFloat("FOV"), 47.5 + 0.625 * 12.5, 0.01);
    Frames(7);
    EXPECT_EQ(config.GetFloat("FOV"), 60);
}

TEST_F(CameraTest, ReadsWhatItWrites) {
    Config& tuned = view->Require<CollisionConfig>();
    tuned.AddMode("Tiny");
    tuned.SetFloat("Tiny", "HeadOffset", 0.25f);
    Config& other = Build(R"({"CollisionConfig": {}})").Require<Config>();
    other.Deserialize(tuned.Serialize());
    EXPECT_EQ(other.GetFloat("Tiny", "HeadOffset"), 0.25f);
    EXPECT_EQ(other.Serialize(), tuned.Serialize());
}

TEST_F(CameraTest, ABrokenDocumentSaysWhatIsWrongAndChangesNothing) {
    Config& config = view->Require<CollisionConfig>();
    const std::string before = config.Serialize();
    // The first document has a good HeadOffset beside its bad MinDistance, so applying values one
    // by one would show in the comparison below. The last two fail because modes share their
    // parameters: a new mode must bring them, and a new parameter must exist in the other modes
    // too.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Default": {"HeadOffset": ["Range", 9, 0, 9], "MinDistance": ["Bool", true]}})",
         "Default.MinDistance: must be a Range"},
        {R"({"Default": {"MinDistance": ["Range", 1]}})", "Default.MinDistance: too few values"},
        {R"({"Default": {"MinDistance": ["Colour", 1]}})", "\"Colour\" is no kind"},
        {R"({"Default": {"CollisionAlgorithm": ["Selection", 1, "Simple"]}})", "there is no option 1"},
        {R"({"Giant": {"MinDistance": ["Range", 1, 0, 1]}})", "CollisionConfig: Giant.ReturnSpeed: is missing"},
        {R"({"Default": {"Extra": ["Bool", true]}})", "Transformer.Extra: is missing"},
    };
    for (const auto& [document, error] : cases) {
        EXPECT_THAT([&] { config.Deserialize(document); }, Raises(error));
        EXPECT_EQ(config.Serialize(), before);
    }
}

using ConfigDocumentTest = GameTest;

TEST_F(ConfigDocumentTest, OneInTheContentFolderTakesThePlaceOfTheShippedOne) {
    // Builds a new object at each call, so that the document is looked up again after
    // WriteContent.
    const auto slim = [&](std::string_view mode) {
        return Build(R"({"CollisionConfig": {}})").Require<Config>().GetFloat(mode, "SlimObstacle");
    };
    EXPECT_EQ(slim("Default"), 0.8f);

    constexpr std::string_view file = "Content/Prefabs/Managers/GameCamera/Resources/Config/CollisionConfig.json";
    WriteContent({{file, R"({"Default": {"SlimObstacle": ["Range", 1.5, 0, 2]}})"}});
    EXPECT_EQ(slim("Default"), 1.5f);
    // The replacement is not merged with the shipped document: it has no Transformer, so the value
    // reads as 0.
    EXPECT_EQ(slim("Transformer"), 0);

    WriteContent({{file, R"({"Default": {"SlimObstacle": ["Range", 1.5]}})"}});
    EXPECT_EQ(slim("Default"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("SlimObstacle: too few values"))));
}

}  // namespace
}  // namespace Game::Character
