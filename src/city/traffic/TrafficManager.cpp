/*
 * Runs the life of the traffic: it publishes the settings, loads the two road maps at startup, and
 * on each slow update tries to add at most one vehicle and one pedestrian. Both kinds go through
 * the same SpawnTraffic, which walks the active sectors and calls the spawner method it was given
 * on one road point after another until one succeeds. Both spawners in turn share FirstFreeLane,
 * which differs only in how the lane's ends are computed. Counts rise here after a successful
 * spawn and fall in pool callbacks. Points are held as bare pointers from the loaded map files,
 * which are kept in members beside them.
 */
#include "city/traffic/TrafficManager.h"
#include "city/traffic/TrafficDriver.h"
#include "city/traffic/density/VehicleDriversWeight.h"
#include "vehicles/autopilot/Autopilot.h"

#include "city/traffic/density/CivilianWeightObject.h"
#include "city/traffic/roads/RoadMapFile.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/quality/QualityManager.h"
#include "foundation/sectors/SectorManager.h"
#include "npc/root/BaseNPC.h"
#include "platform/physics/Physics.h"
#include "player/entity/HitEntity.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Traffic {

TrafficManager::TrafficManager() = default;
TrafficManager::~TrafficManager() = default;

// Publishes settings with their allowed ranges, two callable methods, and values to watch. A watch
// takes a field, a const method or a lambda; the lambda is for values that need an argument or a
// conversion first.
void TrafficManager::Describe(Fields<TrafficManager>& fields) {
    fields.Add("CollisionDetectionLayes", &TrafficManager::CollisionDetectionLayes);
    fields.Add("RoadLineSize", &TrafficManager::RoadLineSize, Above(0));
    fields.Add("SideWalkLineSize", &TrafficManager::SideWalkLineSize, Above(0));
    // Zero is allowed and stops vehicle spawning. The values given for this and the pedestrian
    // maximum are replaced in OnCreated by those of the QualityManager.
    fields.Add("MaxCountVehicles", &TrafficManager::MaxCountVehicles, AtLeast(0));
    fields.Add("MaxCountPedestrians", &TrafficManager::MaxCountPedestrians, AtLeast(0));
    fields.Add("MaxCountSmartControllers", &TrafficManager::MaxCountSmartControllers, AtLeast(0));
    // Zero stops the promotion of queued NPCs, as ProceedSmartSlots then returns at once.
    fields.Add("SmartSwitchingPerFrame", &TrafficManager::SmartSwitchingPerFrame, AtLeast(0));
    fields.Add("DebugShowMessages", &TrafficManager::DebugShowMessages);
    fields.Add("DebugShowLines", &TrafficManager::DebugShowLines);
    fields.Add("SerializedMapForVehicle", &TrafficManager::SerializedMapForVehicle);
    fields.Add("SerializedMapForPedestrian", &TrafficManager::SerializedMapForPedestrian);
    fields.Add("CiviliansWeightPoints", &TrafficManager::CiviliansWeightPoints);
    fields.Add("TrafficDriverPrefab", &TrafficManager::TrafficDriverPrefab);
    fields.Add("VehiclesPrefab", &TrafficManager::VehiclesPrefab);
    fields.Add("VehicleDriversWeight", &TrafficManager::VehicleDriversWeight);
    fields.Add("CopVehiclesPrefab", &TrafficManager::CopVehiclesPrefab);
    fields.Add("AutopilotPrefab", &TrafficManager::AutopilotPrefab);
    fields.Add("CopsSpawnCooldown", &TrafficManager::CopsSpawnCooldown, AtLeast(0));
    fields.Add("CopsPerStar", &TrafficManager::CopsPerStar, AtLeast(0));
    fields.Method("CalmDownTraffic", &TrafficManager::CalmDownTraffic);
    fields.Method("ChangeTrafficDensity", &TrafficManager::ChangeTrafficDensity);
    fields.Watch("smartSlotQueue", &TrafficManager::smartSlotQueue);
    fields.Watch("currentSmartControllersCount", &TrafficManager::currentSmartControllersCount);
    fields.Watch("currentPedestrianCount", &TrafficManager::currentPedestrianCount);
    fields.Watch("spawnedNpcs", &TrafficManager::spawnedNpcs);
    fields.Watch("currentVehicleCount", &TrafficManager::currentVehicleCount);
    fields.Watch("currentCopsVehicleCount", &TrafficManager::currentCopsVehicleCount);
    fields.Watch("maxCopsVehicle", &TrafficManager::maxCopsVehicle);
    fields.Watch("currStarsCount", &TrafficManager::currStarsCount);
    fields.Watch("spawnedVehicle", &TrafficManager::spawnedVehicle);
    fields.Watch("waitingVehicles", &TrafficManager::WaitingVehicles);
    fields.Watch("movingVehicles", &TrafficManager::MovingVehicles);
    fields.Watch("nearestVehicle", [](const TrafficManager& manager) { return manager.VehicleDistance(false); });
    fields.Watch("nearbyVehicles", &TrafficManager::NearbyVehicles);
    // Of the police cars it spawned, those whose officer is out of the car and fighting.
    fields.Watch("fightingOfficers", [](const TrafficManager& manager) {
        int fighting = 0;
        for (const Ref<Vehicle::DrivableVehicle>& vehicle : manager.SpawnedVehicles()) {
            const Ref<Vehicle::Autopilot> autopilot = vehicle ? vehicle->GetInChildren<Vehicle::Autopilot>() : nullptr;
            const Ref<Enemy::BaseNPC> officer = autopilot && autopilot->DriverExit && autopilot->instanceDriver
                                                    ? autopilot->instanceDriver->Get<Enemy::BaseNPC>()
                                                    : nullptr;
            if (officer && officer->CurrentControllerType() == Enemy::BaseNPC::NPCControllerType::Smart) ++fighting;
        }
        return fighting;
    });
    fields.Watch("farthestVehicle", [](const TrafficManager& manager) { return manager.VehicleDistance(true); });
    fields.Watch("nearestCar", &TrafficManager::NearestVehicle);
    fields.Watch("queuedVehicles", &TrafficManager::QueuedVehicles);
    fields.Watch("nearestCarQueue", &TrafficManager::NearestCarQueue);
    fields.Watch("nearestCarAtLights", &TrafficManager::NearestCarAtLights);
    fields.Watch("closestFollowing", &TrafficManager::ClosestFollowing);
    fields.Watch("arrivedVehicles", &TrafficManager::arrivedVehicles);
    fields.Watch("departedVehicles", &TrafficManager::departedVehicles);
    fields.Watch("closestArrival", [](const TrafficManager& manager) {
        // closestArrival is Infinity while no distance has been recorded, and is shown as 0 then.
        return manager.closestArrival == Infinity ? 0.f : manager.closestArrival;
    });
    fields.Watch("appearedInSight", &TrafficManager::appearedInSight);
    fields.Watch("vanishedInSight", &TrafficManager::vanishedInSight);
    fields.Watch("turnedVehicles", &TrafficManager::turnedVehicles);
    // Only the number of points is shown, as a signed size.
    fields.Watch("listRoadPoints", [](const TrafficManager& manager) { return std::ssize(manager.listRoadPoints); });
    fields.Watch("listPointsSidewalk",
                 [](const TrafficManager& manager) { return std::ssize(manager.listPointsSidewalk); });
}

// The order matters. InitDistribution needs both the sidewalk sectors from the maps and the
// collected markers, and PreInitPrefabs must see the car lists after DropBodilessVehicles has
// thinned them.
void TrafficManager::OnCreated() {
    BecomeInstance();
    LoadRoadMaps();
    // Without a marker root the loop runs over an empty list, and InitDistribution then has
    // nothing to do.
    for (const Ref<CivilianWeightObject>& marker : CiviliansWeightPoints
                                                       ? CiviliansWeightPoints->GetAllInChildren<CivilianWeightObject>()
                                                       : std::vector<Ref<CivilianWeightObject>>()) {
        civilianWeightObjects.push_back(marker);
    }
    InitDistribution();
    DropBodilessVehicles();
    PreInitPrefabs();
    // The settings were applied before the city had a manager to hand them to.
    MaxCountPedestrians = QualityManager::CountPedestrians();
    MaxCountVehicles = QualityManager::CountVehicles();
}

void TrafficManager::LoadRoadMaps() {
    LoadRoadMap(SerializedMapForVehicle, "Missing SerializedMapForVehicle", vehicleMap, listRoadPoints,
                sectorToRoadPoints);
    LoadRoadMap(SerializedMapForPedestrian, "Missing SerializedMapForPedestrian", pedestrianMap, listPointsSidewalk,
                sectorToSidewalkPoints);
}

// Fills a flat list and a table by sector from one map. A missing asset is logged and leaves both
// as they were, so SpawnTraffic finds no points there.
void TrafficManager::LoadRoadMap(const Asset<TextAsset>& asset, std::string_view missing,
                                 std::shared_ptr<RoadMapFile>& file, std::vector<RoadPoint*>& list,
                                 SectorPoints& sectors) {
    if (!asset) {
        Log::Error("{}", missing);
        return;
    }
    // Stored in the caller's member, since the list and the sectors keep plain pointers taken from
    // it.
    file = RoadMapFile::Read(asset->Text, asset.Name());
    const Ref<SectorManager> grid = SectorManager::Instance();
    for (RoadPoint* point : file->Points) {
        list.push_back(point);
        // Outside the grid a point is never used, and needs no error of its own.
        const Vec3 from = grid->StartPoint(), to = grid->EndPoint();
        const bool inside =
            point->Point.x >= from.x && point->Point.x < to.x && point->Point.z >= from.z && point->Point.z < to.z;
        sectors[inside ? grid->GetSector(point->Point) : SectorManager::NoSector].push_back(point);
    }
}

// Adds at most one of each kind per call, so the streets fill gradually. When a maximum drops
// below the current count, nothing is removed; spawning only pauses until enough have gone back to
// the pool.
void TrafficManager::SlowUpdate() {
    // A count below zero would widen the room: at -2 with a maximum of 10, twelve pedestrians
    // could be spawned.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    if (MaxCountVehicles - currentVehicleCount >= 1)
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint, vehicleChance);
    if (MaxCountPedestrians - currentPedestrianCount >= 1) {
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    }
}

// Tries points until countToSpawn spawns have succeeded and returns how many did, which may be
// fewer, or 0 if no sector is active or no point was accepted.
int TrafficManager::SpawnTraffic(int countToSpawn, const SectorPoints& map, SpawnAtPoint spawner,
                                 RandomStream& chance) {
    if (countToSpawn <= 0) return 0;
    const Ref<SectorManager> grid = SectorManager::Instance();
    currentActiveSectors.clear();
    grid->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    if (currentActiveSectors.empty()) return 0;
    const Vec3 center = grid->DynamicWorldCenter();
    const float nearest = grid->DynamicSectorSize();

    int spawned = 0;
    const int sectorCount = static_cast<int>(currentActiveSectors.size());
    // Both scans start at a random index and wrap round, so each entry is tried once and the first
    // ones get no preference. With 4 sectors and a start of 2 the order is 2, 3, 0, 1.
    const int firstSector = chance.Range(0, sectorCount);
    for (int s = 0; s < sectorCount; ++s) {
        const auto found = map.find(currentActiveSectors[(firstSector + s) % sectorCount]);
        if (found == map.end() || found->second.empty()) continue;
        const std::vector<RoadPoint*>& points = found->second;
        const int pointCount = static_cast<int>(points.size());
        const int firstPoint = chance.Range(0, pointCount);
        for (int p = 0; p < pointCount; ++p) {
            RoadPoint* point = points[(firstPoint + p) % pointCount];
            // Points within one sector size of the world centre are passed over, so nothing is
            // spawned close to it.
            if (Distance(point->Point, center) <= nearest) continue;
            // The counter goes up only when the spawner returned true, as the second half of the
            // condition is not reached otherwise.
            if ((this->*spawner)(point) && ++spawned >= countToSpawn) return spawned;
        }
    }
    return spawned;
}

// Returns a lane number from 1 to LineCount, or 0 when no lane is free. On success start and end
// describe the returned lane; after a 0 they must not be used, as they hold a blocked lane or were
// never set.
int TrafficManager::FirstFreeLane(const RoadPoint* point, const RoadPoint* to, LaneQuery lanes, float clearance,
                                  RandomStream& chance, Vec3& start, Vec3& end) const {
    const int lineCount = point->LineCount;
    if (lineCount <= 0) return 0;
    const int firstLane = chance.Range(1, lineCount + 1);
    for (int i = 0; i < lineCount; ++i) {
        // Lanes count from 1 and the remainder from 0, hence the shift down and up again. With 3
        // lanes and a first lane of 2 the order is 2, 3, 1.
        const int lane = (firstLane - 1 + i) % lineCount + 1;
        (this->*lanes)(point, to, lane, start, end);
        if (!Physics::AnyInSphere(start, clearance, {CollisionDetectionLayes, Triggers::Ignore})) return lane;
    }
    return 0;
}

// Puts the listed NPCs back on their quiet controllers and sends the police cars home, while civil
// cars drive on.
void TrafficManager::CalmDownTraffic() {
    // A change of behaviour may send an NPC back to the pool, whose callbacks edit the list.
    const std::vector<Ref<Enemy::BaseNPC>> spawned = spawnedNpcs;
    for (const Ref<Enemy::BaseNPC>& npc : spawned) {
        if (npc) npc->ChangeController(npc->QuietControllerType);
    }
    // The police cars go home with whoever they carry; the returns edit the list of cars too.
    const std::vector<Ref<Vehicle::DrivableVehicle>> vehicles = spawnedVehicle;
    for (const Ref<Vehicle::DrivableVehicle>& vehicle : vehicles) {
        // An Autopilot marks a police car. Inactive ones are included, so a car whose autopilot is
        // switched off is still found.
        if (vehicle && vehicle->GetInChildren<Vehicle::Autopilot>(Inactive::Include))
            PoolManager::Instance()->ReturnToPool(vehicle);
    }
}

// Sets the same limit for cars and pedestrians, with the fraction cut off: 12.9 gives 12 of each.
// It overrides the values taken from QualityManager, and SlowUpdate follows it from its next call.
void TrafficManager::ChangeTrafficDensity(float value) {
    MaxCountVehicles = MaxCountPedestrians = TruncateToInt(value);
}

}  // namespace Game::Traffic
