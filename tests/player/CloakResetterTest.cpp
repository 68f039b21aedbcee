/*
 * Switches a wearer off and on, then counts the frames until its cape is enabled again, twice for
 * each setting.
 */
#include "player/pose/CloakResetter.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using CloakResetterTest = GameTest;

TEST_F(CloakResetterTest, TheCapeStaysStillForItsFramesWheneverItsWearerAppears) {
    for (const auto& [frames, stillFor] : {std::pair{1, 1}, {3, 3}, {0, 0}, {-2, 0}}) {
        SceneObject& wearer =
            Build(fmt::format(R"({{"model": "Hero", "Cape": {{}}, "CloakResetter": {{"Frames": {}}}}})", frames));
        const Cape& cape = wearer.Require<Cape>();
        Frames();
        for (int appearance = 0; appearance < 2; ++appearance) {
            wearer.SetActive(false);
            wearer.SetActive(true);
            for (int frame = 0; frame < stillFor; ++frame) {
                EXPECT_FALSE(cape.IsEnabled()) << frames;
                Frames();
            }
            // One more frame always passes than the loop counts: with 3 the cape is off at four
            // checks and on after the fourth frame, with 0 or -2 on after the first.
            EXPECT_FALSE(cape.IsEnabled()) << frames;
            Frames();
            EXPECT_TRUE(cape.IsEnabled()) << frames;
        }
        wearer.Destroy();
    }
}

}  // namespace
}  // namespace Game
