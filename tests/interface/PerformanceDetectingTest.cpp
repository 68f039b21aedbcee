#include "foundation/performance/PerformanceDetecting.h"
#include "foundation/performance/PerformanceTest.h"
#include "foundation/quality/QualityManager.h"
#include "support/GameTest.h"

namespace Game {
namespace {

/// The device test on a machine that takes a chosen time over each frame.
class PerformanceDetectingTest : public GameTest {
protected:
    /// The level that it ends on; 0 for the result panel.
    int LevelAt(double framesPerSecond) {
        Restart();
        LoadScene("PerformanceDetecting");
        const Ref<PerformanceDetecting> run = FindInScene<PerformanceDetecting>();
        for (int frame = 0; frame < 600 && !PerformanceDetecting::IsDetected(); ++frame) {
            if (run->ResultPanel->IsActive()) return 0;
            Frames(1, 1 / framesPerSecond);
        }
        return QualityManager::QualityLevel();
    }
};

// The city runs about as fast as the test's view at Ultra, and a tenth, a third and three fifths faster at High, Medium
// and Low. A level must keep it over 30 frames a second, and a fast processor must not lift a slow drawing's level.
TEST_F(PerformanceDetectingTest, TheFrameRateDecidesTheLevel) {
    for (const auto& [rate, level] : {std::pair{60.0, 9}, {34.5, 9}, {32.0, 8}, {28.0, 7}, {23.5, 6}, {17.0, 0}}) {
        EXPECT_EQ(LevelAt(rate), level) << rate << " frames a second";
    }
}

TEST_F(PerformanceDetectingTest, AScoreMustExceedItsThreshold) {
    LoadScene("PerformanceDetecting");
    const Ref<PerformanceDetecting> run = FindInScene<PerformanceDetecting>();
    for (const auto& [score, level, farClip] : {std::tuple{58, 9, 650}, {57, 8, 450}, {52, 7, 250}, {44, 6, 100}}) {
        run->Conclude(static_cast<float>(score));
        EXPECT_EQ(QualityManager::QualityLevel(), level);
        EXPECT_EQ(QualityManager::FarClipPlane(), farClip);
        EXPECT_EQ(QualityManager::CountVehicles(), level == 6 ? 3 : 5);
    }
}

TEST_F(PerformanceDetectingTest, ACreationTestThatAlwaysFailsStillEnds) {
    InstantiateTest& test =
        Build(R"({"InstantiateTest": {"DetectingTime": 1, "Result": 100, "InstantiateObjectsCount": 12}})")
            .Require<InstantiateTest>();
    test.Init();
    Play(1);
    EXPECT_TRUE(test.IsEnd());
    EXPECT_EQ(test.Result, -20);
}

}  // namespace
}  // namespace Game
