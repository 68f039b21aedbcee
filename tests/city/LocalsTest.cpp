#include "city/respawn/ObjectRespawners.h"
#include "city/traffic/TrafficManager.h"
#include "city/traffic/roads/RoadMapFile.h"
#include "foundation/sectors/SectorManager.h"
#include "platform/physics/Physics.h"
#include "support/GameTest.h"

namespace Game::GlobalComponent {
namespace {

using Traffic::RoadMapFile;
using Traffic::RoadPoint;
using Traffic::TrafficManager;

/// The people who stand about the city, kept by the respawners of `Locals`, as the city and its props have them.
class LocalsTest : public GameTest {
protected:
    LocalsTest() {
        LoadScene("Managers");
        Spawn("City");
        Spawn("CityProps");
        Spawn("GuardedAreas");
        locals = Spawn("Locals");
    }

    std::vector<Ref<ObjectRespawnerNPC>> Locals() const {
        return locals->GetAllInChildren<ObjectRespawnerNPC>(Inactive::Include);
    }

    /// m on the ground plane from `place` to the nearest sidewalk lane that a walker follows, at the widths of `lanes`.
    static float DistanceToLanes(Vec3 place, const RoadMapFile& sidewalks, const TrafficManager& lanes) {
        float nearest = Infinity;
        for (const RoadPoint* point : sidewalks.Points) {
            for (const auto* link : point->RoadLinks) {
                for (int line = 1; line <= point->LineCount; ++line) {
                    Vec3 start, end;
                    lanes.CalcTargetSidewalkPoint(point, link->Link, line, start, end);
                    const Vec2 a(start.x, start.z), b(end.x, end.z), p(place.x, place.z);
                    const Vec2 along = b - a;
                    const float t = Clamp(Dot(p - a, along) / std::max(Dot(along, along), 1e-6f), 0.f, 1.f);
                    nearest = std::min(nearest, Length(p - (a + along * t)));
                }
            }
        }
        return nearest;
    }

    Ref<SceneObject> locals;
};

// Each, and each guard of the yards too, stands on open ground, clear of what is built or stands about, and off the
// lanes, where a walker's sensor would find them and stop him for good.
TEST_F(LocalsTest, EachStandsOnOpenGroundOffTheLanes) {
    const auto sidewalks = RoadMapFile::Read(Content::Load<TextAsset>("RoadsForPedestrians")->Text, "sidewalks");
    // The shipped manager, with the lane widths the game walks by.
    const TrafficManager& lanes = Spawn("Traffic").Require<TrafficManager>();
    const QueryFilter solid{LayerMask::Of("SmallDynamic", "SimpleStaticObject", "ComplexStaticObject"),
                            Triggers::Ignore};
    const QueryFilter terrain{LayerMask::Of("Terrain"), Triggers::Ignore};
    // A walker's sensor reaches 0.23 m to his side, and a person is 0.3 m round; with room to spare.
    constexpr float LaneClearance = 1.1f;  // m
    constexpr float PersonRadius = 0.3f;   // m
    constexpr float Road = 0.05f;          // m; roads lie at 0, all other level land higher
    constexpr float Afloat = 0.05f;        // m between the feet and the ground

    EXPECT_GE(Locals().size(), 30u);
    for (const Ref<ObjectRespawnerNPC>& local : FindAllInScene<ObjectRespawnerNPC>(Inactive::Include)) {
        const Vec3 place = local->Position();
        const std::string who = local->Object().Path();
        EXPECT_FALSE(local->Object().IsActive()) << who << " is switched on by its sector only";
        EXPECT_GE(DistanceToLanes(place, *sidewalks, lanes), LaneClearance) << who;
        EXPECT_FALSE(Physics::AnyInCapsule(place + Up * 0.4f, place + Up * 1.6f, PersonRadius, solid)) << who;
        const auto ground = Physics::Raycast(place + Up * 2.f, -Up, 4, terrain);
        ASSERT_TRUE(ground) << who;
        EXPECT_NEAR(ground->Point.y, place.y, Afloat) << who;
        EXPECT_GT(ground->Point.y, Road) << who << " stands in the road";
    }
}

// Wherever the camera is, those that its sectors bring, with the guards of the yards, stay within what a crowd may
// cost to draw beside the walkers of the settings.
TEST_F(LocalsTest, NoPlaceBringsMoreThanACrowdCanCost) {
    constexpr int MostNearTheCamera = 15;
    const SectorManager& sectors = *SectorManager::Instance();
    std::map<int, int> bySector;
    for (const Ref<ObjectRespawnerNPC>& respawner : FindAllInScene<ObjectRespawnerNPC>(Inactive::Include)) {
        ++bySector[sectors.GetSector(respawner->Position())];
    }
    for (int sector = 0; sector < sectors.SectorCount(); ++sector) {
        int near = 0;
        for (const int around : sectors.GetAroundSectors(sector)) near += bySector[around];
        EXPECT_LE(near, MostNearTheCamera) << "round sector " << sector;
    }
}

}  // namespace
}  // namespace Game::GlobalComponent
