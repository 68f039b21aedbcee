/*
 * Checks the grid of sectors and the active block that follows the camera. The grid is 10 by 10
 * squares of 100 units centred on the origin, numbered along x first and then in tens along z. The
 * listeners copy each change into gained and lost, which the tests read after moving the viewer.
 */
#include "foundation/sectors/SectorManager.h"

#include "support/GameTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SectorManagerTest : public GameTest {
protected:
    SectorManagerTest() {
        // The viewer starts in the middle of sector 53.
        viewer = Build(R"({"position": [-150, 9, 50], "Camera": {}})");
        sectors = SceneObject::Create("Sectors").Add<SectorManager>();
        sectors->AddOnActivateListener([this](std::span<const int> list) { gained.assign(list.begin(), list.end()); });
        sectors->AddOnDeactivateListener([this](std::span<const int> list) { lost.assign(list.begin(), list.end()); });
    }

    /// Along x, until the active set changes.
    void Travel(float speed) {
        // Clearing gained first makes the loop wait for a new change, and the limit of 60 seconds
        // ends it if none comes.
        for (gained.clear(); gained.empty() && Time::Now() < 60; Frames(1)) {
            viewer->SetPosition(viewer->Position() + Right * (speed / 60));
        }
    }

    Ref<SceneObject> viewer;
    Ref<SectorManager> sectors;
    std::vector<int> gained, lost;
};

TEST_F(SectorManagerTest, TheGridAndItsEdges) {
    EXPECT_EQ(sectors->GetSector({-500, 0, -401}), 0);
    EXPECT_EQ(sectors->GetSector({500, 0, 0}), SectorManager::NoSector);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(sectors->GetSector({0, 0, 501}), SectorManager::NoSector);
    EXPECT_THAT(TakeErrors(), ElementsAre("Out of sector net"));

    EXPECT_EQ(sectors->GetSectorCenter(53), Vec3(-150, 0, 50));
    // Sector 0 is column 0, row 0 and 43 is column 3, row 4, so the straight distance is 5.
    EXPECT_EQ(sectors->DistanceInSectors(0, 43), 5);
    // Sector 9 is a corner, so it has three neighbours; the sector itself comes last.
    EXPECT_THAT(sectors->GetAroundSectors(9), ElementsAre(8, 18, 19, 9));
    EXPECT_THAT(sectors->GetAroundSectors(100), IsEmpty());
    EXPECT_THAT(sectors->GetAllActiveSectors(), ElementsAre(42, 52, 62, 43, 63, 44, 54, 64, 53, 53));
}

TEST_F(SectorManagerTest, TheBlockFollowsTheViewerAndReachesAheadAtSpeed) {
    Travel(10);
    // Crossing from column 3 into 4 adds column 5 ahead and drops column 2 behind.
    EXPECT_THAT(gained, UnorderedElementsAre(45, 55, 65));
    EXPECT_THAT(lost, UnorderedElementsAre(42, 52, 62));
    EXPECT_FALSE(sectors->IsInActiveSector({-250, 0, 50}));
    EXPECT_EQ(sectors->DynamicSectorSize(), 100);

    Travel(20);
    // At the higher speed two columns, 6 and 7, are gained at once.
    EXPECT_THAT(gained, UnorderedElementsAre(46, 56, 66, 47, 57, 67));
    EXPECT_EQ(sectors->DynamicSectorSize(), 200);
}

TEST_F(SectorManagerTest, LeavingTheGridDropsEverySector) {
    Frames(2);
    viewer->SetPosition({900, 0, 0});
    Play(2.2);
    // The whole block of three by three is reported as lost.
    EXPECT_EQ(lost.size(), 9u);
    EXPECT_THAT(sectors->GetAllActiveSectors(), ElementsAre(SectorManager::NoSector));
    EXPECT_THAT(TakeErrors(), testing::Contains("Out of sector net"));
}

}  // namespace
}  // namespace Game
