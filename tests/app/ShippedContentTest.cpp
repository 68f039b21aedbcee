#include "platform/content/Content.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using ShippedContent = GameTest;

TEST_F(ShippedContent, EveryFileLoads) {
    // The game must get by without the tests' content.
    Settings.ContentFolders = BaseSettings().ContentFolders;
    Restart();
    EXPECT_THAT(Content::Current().CheckAll(), testing::IsEmpty());
}

TEST_F(ShippedContent, ValuesThatNoPlayCanUseAreMistakes) {
    const std::pair<const char*, const char*> mistakes[]{
        {R"({"RangedWeapon": {"AmmoCartridgeCapacity": 0}})",
         "RangedWeapon.AmmoCartridgeCapacity: expected a number of at least 1"},
        {R"({"LoadSceneController": {"Delay": -0.5}})", "LoadSceneController.Delay: expected a number of at least 0"},
        {R"({"RigidBody": {"Mass": 0}})", "RigidBody.Mass: expected a number above 0, found 0"},
        {R"({"/Wheel": {"Wheel": {"Mass": -20}}})", "Wheel.Mass: expected a number above 0"},
        {R"({"DamageOverTimeArea": {"TicPeriod": 0}})", "DamageOverTimeArea.TicPeriod: expected a number above 0"},
        {R"({"LoadSceneController": {"SceneToLoad": "City"}})",
         "SceneToLoad: expected one of Menu, Game, PerformanceDetecting"},
    };
    for (const auto& [json, problem] : mistakes) {
        EXPECT_THAT([&] { Build(json, "Bad"); }, Raises(problem)) << json;
    }
}

}  // namespace
}  // namespace Game
