/*
 * Checks pausing, copying of transforms, lookups on the navigation mesh and in collider bounds,
 * and the crossing of a segment with a rectangle. The tests that touch the clock, sound, scene or
 * content run in a GameTest fixture, while the last one works on numbers alone and needs no
 * engine.
 */
#include "city/audio/SoundManager.h"
#include "foundation/helpers/FastMath.h"
#include "foundation/helpers/GameUtils.h"
#include "foundation/helpers/GameplayUtils.h"
#include "platform/navigation/NavigationBaker.h"
#include "platform/physics/Collider.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using HelpersTest = GameTest;

TEST_F(HelpersTest, PausingTwiceStillResumesAtTheOldSpeed) {
    Time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    // The second pause must not store the scale of the already paused game, or resuming could not
    // give back 0.5.
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_TRUE(SoundManager::Instance()->GameSoundMuted());
    GameplayUtils::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(SoundManager::Instance()->GameSoundMuted());
}

TEST_F(HelpersTest, ANewEngineForgetsThePause) {
    Time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    Restart();
    EXPECT_FALSE(SoundManager::Instance()->GameSoundMuted());
    // With the pause forgotten, resuming must not bring back the 0.5 from before the restart.
    GameplayUtils::ResumeGame();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HelpersTest, CopyTransformsMatchesChildrenByName) {
    const SceneObject& from =
        Build(R"({"/Arm": {"/Hand": {"position": [1, 2, 3]}}, "/Tail": {}, "/Leg": {"scale": 2}})");
    // The children stand in another order and Tail has no counterpart, so copying by index would
    // give Leg the wrong scale.
    SceneObject& to = Build(R"({"/Leg": {}, "/Arm": {"/Hand": {}}})");
    GameUtils::CopyTransforms(from, to);
    EXPECT_EQ(to.FindChild("Arm/Hand")->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(to.FindChild("Leg")->LocalScale(), Vec3(2));
}

TEST_F(HelpersTest, APointIsOverAColliderOrNearTheNavigationMesh) {
    NavigationSource floor;
    floor.AddBox({{0, -0.5f, 0}}, {20, 1, 20});
    WriteContent({{"Floor.navmesh", BakeNavigation(floor)}});
    Build(R"({"NavigationSurface": {"Mesh": "Floor"}})");
    // The floor's top is at y 0 and its edges are at 10 in x and z. A height of 1.6 is out of
    // reach, and so is x 11 with a box only 0.5 wide.
    EXPECT_TRUE(GameUtils::IsObjectOnNavMesh({3, 0.5f, 3}, {2, 1, 2}));
    EXPECT_FALSE(GameUtils::IsObjectOnNavMesh({3, 1.6f, 3}, {2, 1, 2}));
    EXPECT_FALSE(GameUtils::IsObjectOnNavMesh({11, 0, 3}, {0.5f, 1, 4}));

    const Collider& box = Build(R"({"position": [5, 0, 0], "BoxCollider": {"Size": [2, 1, 4]}})").Require<Collider>();
    // The box spans x 4 to 6 and z -2 to 2. The borders count as inside and the height of 50 is
    // ignored.
    EXPECT_TRUE(GameUtils::PointInColliderBounds2D(box, {6, 50, -2}));
    EXPECT_FALSE(GameUtils::PointInColliderBounds2D(box, {6.1f, 0, 0}));
}

TEST(FastMathTest, ASegmentLeavesARectangle) {
    const Rect screen{{0, 0}, {200, 100}};
    // Each segment starts at the centre, 100, 50. Towards -100, 100 it meets the left edge
    // halfway, at y 75; in the first case z is interpolated too, from 8 to 4. An end inside the
    // rectangle gives Zero.
    const std::pair<Vec3, Vec3> cases[] = {{{300, 50, 8}, {200, 50, 4}},
                                           {{-100, 100, 0}, {0, 75, 0}},
                                           {{100, 150, 0}, {100, 100, 0}},
                                           {{120, -50, 0}, {110, 0, 0}},
                                           {{150, 60, 0}, Zero}};
    for (const auto& [end, crossing] : cases) {
        EXPECT_THAT(FastMath::LineIntersectionRect({100, 50, 0}, end, screen), IsNear(crossing, 1e-3f));
    }
}

}  // namespace
}  // namespace Game
