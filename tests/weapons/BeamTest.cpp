/*
 * Checks the points that effects write into a LineRenderer: how LineController cuts a length into
 * segments, and where a laser played by VisualEffectsManager begins and ends. In both cases the
 * points must be gone after a short wait.
 */
#include "platform/render/effects/LineRenderer.h"
#include "support/GameTest.h"
#include "weapons/effects/LineController.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Effects {
namespace {

using BeamTest = GameTest;

TEST_F(BeamTest, ALineIsCutIntoWholeSegmentsAndAnEmittedOneLastsAnUpdate) {
    SceneObject& object = Build(R"({"LineRenderer": {}, "LineController": {"SegmentLength": 2}})");
    const std::vector<Vec3>& points = object.Require<LineRenderer>().Points;
    object.Require<LineController>().Emit(Zero, Right, 9);
    // 9 holds four whole segments of 2, and the last is stretched to the end: the cuts are at 0,
    // 2, 4 and 6, then 9.
    EXPECT_EQ(points, (std::vector<Vec3>{Zero, Right * 2.f, Right * 4.f, Right * 6.f, Right * 9.f}));
    object.Require<LineController>().Emit(Zero, Right, 0);
    // A length of 0 adds its end point alone to the five already there.
    EXPECT_EQ(points.size(), 6u);
    Play(0.15);
    EXPECT_TRUE(points.empty());
}

TEST_F(BeamTest, ABeamRunsFromItsMuzzleToItsTargetInEitherSpaceAndThenGoesOut) {
    LoadScene("Managers");
    for (const std::string strength : {"Light", "Heavy"}) {
        SceneObject& muzzle = Build(R"({"position": [1, 2, 3], "rotation": [0, 70, 0]})");
        VisualEffectsManager::Instance()->PlayLinedEffect("Shot_Tracer/Lined_Tracer/Laser_" + strength, muzzle, Up, 5);
        Play(0.06);
        const LineRenderer& line = *muzzle.GetAllInChildren<LineRenderer>().at(0);
        // Local points are moved into the world by the line's own pose; world points need no
        // change.
        const Pose space = line.InWorldSpace ? Pose() : Pose{line.Position(), line.Rotation()};
        ASSERT_EQ(line.Points.size(), 2u) << strength;
        EXPECT_LT(Distance(space * line.Points[0], muzzle.Position()), 0.01f) << strength;
        // Five units up from the muzzle at (1, 2, 3).
        EXPECT_LT(Distance(space * line.Points[1], Vec3(1, 7, 3)), 0.01f) << strength;
        Play(0.2);
        EXPECT_TRUE(line.Points.empty()) << strength;
    }
}

}  // namespace
}  // namespace Game::Effects
