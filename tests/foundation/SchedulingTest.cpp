/*
 * Checks a timer driven by fixed updates and a queue that spreads work over frames.
 */
#include "foundation/scheduling/MainThreadExecuter.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

TEST(SlowUpdateProcTest, RunsAtOnceAndThenKeepsItsAveragePeriod) {
    int step = 0;
    std::vector<int> runs;
    SlowUpdateProc proc([&] { runs.push_back(step); }, 0.045f);
    for (; step < 8; ++step) proc.ProceedOnFixedUpdate();
    // With steps of 0.02 the period falls due at 0.045, 0.09 and 0.135, hence steps 3, 5 and 7.
    // Restarting from zero after each run would give 3 and 6.
    EXPECT_THAT(runs, ElementsAre(0, 3, 5, 7));
}

using MainThreadExecuterTest = GameTest;

TEST_F(MainThreadExecuterTest, TheFirstOneLastsAndRunsAFewItemsAFrame) {
    StartProfile();
    const Ref<MainThreadExecuter> first = MainThreadExecuter::Instance();
    LoadScene("Empty");
    StartProfile();

    int done = 0;
    for (int i = 0; i < 12; ++i) {
        MainThreadExecuter::Run([&, i] {
            EXPECT_EQ(done++, i);
            if (i == 6) throw Error("broken item");
        });
    }
    // Five items run in a frame. The seventh raises after it was counted, which ends its frame at
    // 7, and the other five follow in the next.
    for (const int expected : {5, 7, 12}) {
        Frames(1);
        EXPECT_EQ(done, expected);
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(FindAllInScene<MainThreadExecuter>(), ElementsAre(first));
}

}  // namespace
}  // namespace Game
