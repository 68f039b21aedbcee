/*
 * Checks the content from two sides: the shipped files must load without a problem, and small
 * objects written as JSON show where the limits of single values lie. The tables of refused and of
 * usable values belong together, as a limit that moves may need a change in both.
 */
#include "platform/content/Content.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using ShippedContent = GameTest;

TEST_F(ShippedContent, EveryFileLoads) {
    // The game must get by without the tests' content.
    Settings.ContentFolders = BaseSettings().ContentFolders;
    // The folders are set first, so that the game comes up again with the new list.
    Restart();
    EXPECT_THAT(Content::Current().CheckAll(), testing::IsEmpty());
}

TEST_F(ShippedContent, ValuesThatNoPlayCanUseAreMistakes) {
    // The wording tells the limits apart: "at least 0" lets 0 through and "above 0" does not. A
    // TicPeriod of -1 is thus refused here, while 0 loads in the next test.
    const std::pair<const char*, const char*> mistakes[]{
        {R"({"RangedWeapon": {"AmmoCartridgeCapacity": 0}})",
         "RangedWeapon.AmmoCartridgeCapacity: expected a number of at least 1"},
        {R"({"LoadSceneController": {"Delay": -0.5}})", "LoadSceneController.Delay: expected a number of at least 0"},
        {R"({"RigidBody": {"Mass": 0}})", "RigidBody.Mass: expected a number above 0, found 0"},
        {R"({"/Wheel": {"Wheel": {"Mass": -20}}})", "Wheel.Mass: expected a number above 0"},
        {R"({"DamageOverTimeArea": {"TicPeriod": -1}})",
         "DamageOverTimeArea.TicPeriod: expected a number of at least 0"},
        {R"({"LoadSceneController": {"SceneToLoad": "City"}})",
         "SceneToLoad: expected one of Menu, Game, PerformanceDetecting"},
    };
    for (const auto& [json, problem] : mistakes) {
        // The build is wrapped in a lambda because the matcher must make the call itself to catch
        // what it throws.
        EXPECT_THAT([&] { Build(json, "Bad"); }, Raises(problem)) << json;
    }
}

TEST_F(ShippedContent, NoughtsThatThePlayGivesAMeaningLoad) {
    const char* const usable[]{
        R"({"SphereCollider": {"IsTrigger": true}, "DamageOverTimeArea": {"TicPeriod": 0}})",  // a tick each step
        R"({"InGameLogManager": {"MessageLifeTime": 0}})",                                     // gone as soon as shown
        R"({"LevelSelectManager": {"LevelsCount": 0}})",                                       // no level buttons
        R"({"RangedWeapon": {"ShotgunBulletsCount": 0, "ScatterAngle": 0, "EnergyCost": 0}})",
        R"({"SphereCollider": {"IsTrigger": true}, "EffectArea": {"EffectDuration": 0}})",  // while it is enabled
        R"({"EnrageCombo": {"EffectDuration": 0}})",                                        // ended by hand
        R"({"GameItem": {"ShopVariables": {"MaxAmount": 0}}})",                             // as many as one likes
    };
    for (const char* json : usable) {
        EXPECT_NO_THROW(Build(json, "Usable")) << json;
    }
}

}  // namespace
}  // namespace Game
