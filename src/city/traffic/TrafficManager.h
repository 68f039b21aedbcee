#pragma once

#include <unordered_map>

#include "foundation/Single.h"
#include "foundation/scheduling/SlowUpdateProc.h"
#include "platform/content/Content.h"

namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Vehicle {
class Autopilot;
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::Traffic {

struct RoadPoint;
struct RoadMapFile;
class CivilianWeightObject;
class PrefabDistribution;
class TrafficDriver;
class VehicleDriversWeight;

/// Fills the streets around the camera with people and cars, and decides which of the people may fight: the combat
/// behaviour is dear, so NPCs that want to fight queue for one of a few slots. It reads the two road maps, the vehicle
/// lanes and the sidewalks, and answers where a lane of a link runs. Whatever it spawned is counted until it goes back
/// to its pool, by whatever road.
class TrafficManager final : public Component, public Single<TrafficManager> {
public:
    /// Does something at a point of a road map, and says whether it did.
    using SpawnAtPoint = bool (TrafficManager::*)(RoadPoint* point);
    using SectorPoints = std::unordered_map<int, std::vector<RoadPoint*>>;

    static constexpr float NodesMaxDistance = 50;    ///< m; a longer link is divided when the map is baked
    static constexpr float LinePointUpShift = 0.5f;  ///< m that a vehicle lane runs above its points
    static constexpr float SlowUpdatePeriod = 0.5f;  ///< s between spawns
    static constexpr float PedestrianClearance = 2;  ///< m round a sidewalk lane's start that must be free
    static constexpr int PedestrianPoolSize = 2;
    static constexpr int TrafficPoolSize = 5;

    LayerMask CollisionDetectionLayes;  ///< what makes a lane's start taken
    float RoadLineSize = 3;             ///< m, the width of a vehicle lane
    float SideWalkLineSize = 0.3f;      ///< m, the width of a sidewalk lane
    int MaxCountVehicles = 0;
    int MaxCountPedestrians = 0;
    int MaxCountSmartControllers = 5;  ///< at most this many fight at once
    int SmartSwitchingPerFrame = 3;    ///< slots granted in one frame
    bool DebugShowMessages = false;
    bool DebugShowLines = false;  ///< also logs the distribution of each sector that has no marker near
    Asset<TextAsset> SerializedMapForVehicle;
    Asset<TextAsset> SerializedMapForPedestrian;
    Ref<SceneObject> CiviliansWeightPoints;                        ///< the parent of the crowd's markers
    Ref<TrafficDriver> TrafficDriverPrefab;                        ///< drives the civil cars
    std::vector<Ref<Vehicle::DrivableVehicle>> VehiclesPrefab;     ///< the civil cars, drawn at random
    Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;       ///< who is seen at the wheel; nobody without it
    std::vector<Ref<Vehicle::DrivableVehicle>> CopVehiclesPrefab;  ///< the police cars, which come for the wanted
    Ref<Vehicle::Autopilot> AutopilotPrefab;                       ///< drives a police car after the hero
    float CopsSpawnCooldown = 1;  ///< s between police cars once the fleet for the stars was full
    int CopsPerStar = 1;

    static void Describe(Fields<TrafficManager>& fields);

    // The combat slots.

    /// Asks for a combat behaviour. One that fights already is ignored; one that leaves the game leaves the queue.
    void EnrollSmartSlotQueue(Ref<Enemy::BaseNPC> npc);
    /// Grants slots to the queue while there are some free.
    void ProceedSmartSlots();
    void TakeSmartSlot();
    void FreeSmartSlot();

    // The population.

    /// Counts a pedestrian that someone else brought, such as a driver who got out. Only FreePedestrianSlot uncounts.
    void TakePedestrianSlot(Ref<Enemy::BaseNPC> npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    /// Police cars, counted from their spawn until their officer is home or dead.
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    int CopVehicleCount() const { return currentCopsVehicleCount; }
    /// Both population limits at once; the settings screen's density.
    void ChangeTrafficDensity(float value);
    /// Sends every spawned person back to the behaviour it had before it was alarmed, and the police cars home.
    void CalmDownTraffic();
    /// Offers points of the active sectors beyond the camera's own to the spawner, until it has spawned `countToSpawn`.
    int SpawnTraffic(int countToSpawn, const SectorPoints& map, SpawnAtPoint spawner, RandomStream& chance = Random);
    bool SpawnPedestrtianAtPoint(RoadPoint* point);
    /// A civil car on the first free lane of a link from the point, with its driver.
    bool SpawnVehicleAtPoint(RoadPoint* point);
    /// A car that its driver has taken beyond the active sectors and out of sight goes home.
    void TrafficVehicleOutOfRange(Ref<Vehicle::DrivableVehicle> vehicle, Ref<TrafficDriver> trafficDriver);
    int VehicleCount() const { return currentVehicleCount; }
    /// What the cars choose by, their own, so that the way they go changes nothing for the people and the rest of a
    /// seeded run.
    RandomStream& VehicleChance() { return vehicleChance; }
    /// Of the cars it spawned, those whose drivers wait for something in front of them.
    int WaitingVehicles() const;
    /// Of the cars it spawned, those that go faster than a walk.
    int MovingVehicles() const;
    /// m from the camera to the farthest, or the nearest, car it spawned; 0 with none.
    float VehicleDistance(bool farthest) const;
    /// The cars within a street's length of the camera: those a player on foot sees drive by.
    int NearbyVehicles() const;
    /// The car it spawned that is nearest the camera, or none.
    Ref<Vehicle::DrivableVehicle> NearestVehicle() const;
    /// Of the cars it spawned, those that wait for the car in front of them.
    int QueuedVehicles() const;
    /// Those that wait for the car nearest the camera.
    int NearestCarQueue() const;
    /// Whether the car nearest the camera waits at a light: what holds it is a stop box in its front sensor.
    bool NearestCarAtLights() const;
    /// m from a car to the nearest car ahead of it in its lane, the least over all cars; NoCarAhead with none.
    float ClosestFollowing() const;
    static constexpr float NoCarAhead = 1000;  ///< m, farther than any two cars can be
    /// Whether the camera could see the car: in its view, short of its far clip, with nothing solid between.
    static bool InSight(const Vehicle::DrivableVehicle& vehicle);
    /// Counts a car that leaves the link `from` for the link `to` when the two meet at a corner.
    void CountTurn(Vec3 from, Vec3 to);
    std::span<const Ref<Vehicle::DrivableVehicle>> SpawnedVehicles() const { return spawnedVehicle; }

    // The lanes. None of these allocates.

    /// `v` of length 1, or none for a vector too short to have a direction.
    static Vec3 Unit(Vec3 v);
    /// To the left of `v` seen from above, as long as its level part.
    static Vec3 LeftOf(Vec3 v) { return {-v.z, 0, v.x}; }

    /// Where lane `line` (1 is next to the median) of the link from `from` to `to` starts and ends, on the right.
    void CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine, Vec3& endLine) const;
    void CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                 Vec3& endLine) const;
    /// How far a lane keeps off a junction, along the lane; nothing at a point that is no junction.
    static Vec3 CrossRoadShift(const RoadPoint* atPoint, Vec3 lineDirection, float shiftValue);
    /// The side direction at a point of a link, the bisector's at a bend, with how much a bend widens the lanes.
    static Vec3 LineNormal(const RoadPoint* normalPoint, const RoadPoint* oppositePoint, float& turnRadius);
    /// m from the centre line of a link to its lane 1.
    static float CalculateSpacerLineWidth(const RoadPoint* firsPoint, const RoadPoint* secondPoint);
    /// Moves a route on by one link, turning back at a dead end, and picks its lane.
    static void GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line, RandomStream& chance = Random);
    /// The nearest sidewalk point of the sector that holds the position, or none.
    RoadPoint* FindClosestPedestrianPoint(Vec3 pos) const;
    /// Where to head from a point: the other end of one of its links.
    static RoadPoint* BestDestinationPoint(RoadPoint* point, RandomStream& chance = Random);

    std::span<RoadPoint* const> RoadPoints() const { return listRoadPoints; }
    std::span<RoadPoint* const> SidewalkPoints() const { return listPointsSidewalk; }
    /// The sidewalk points filed under a sector; empty for one that has none.
    std::span<RoadPoint* const> SidewalkPointsOf(int sector) const;
    /// The crowd of a sector, or none.
    const PrefabDistribution* PedestrianDistributionOf(int sector) const;

    TrafficManager();
    ~TrafficManager() override;

private:
    void OnCreated() override;
    void OnFrame() override { ProceedSmartSlots(); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();

    void LoadRoadMaps();
    void LoadRoadMap(const Asset<TextAsset>& asset, std::string_view missing, std::shared_ptr<RoadMapFile>& file,
                     std::vector<RoadPoint*>& list, SectorPoints& sectors);
    void InitDistribution();
    void PreInitPrefabs();
    /// A car without a body would have nothing for its driver to push: it is reported, and never spawned.
    void DropBodilessVehicles();
    /// The parts that the vehicles take from pools of their own.
    void CollectVehiclePrefabs(const std::function<void(const Ref<SceneObject>&)>& collect) const;

    using LaneQuery = void (TrafficManager::*)(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                               Vec3& endLine) const;
    /// Tries each lane of the link once, from a random one round: the first whose start has `clearance` m free round
    /// it, with its ends. 0 when there is none.
    int FirstFreeLane(const RoadPoint* point, const RoadPoint* to, LaneQuery lanes, float clearance,
                      RandomStream& chance, Vec3& start, Vec3& end) const;
    void LeaveQueue(SceneObject& npc);
    void FreeSlotOnReturn(SceneObject& /*controller*/) { FreeSmartSlot(); }
    void PedestrianReturned(SceneObject& npc);
    void ForgetSpawned(SceneObject& npc);
    void VehicleReturned(SceneObject& vehicle);
    /// Keeps count of the cars that come and go, and of those that did so where the camera could see them.
    void CountArrival(const Vehicle::DrivableVehicle& vehicle);
    void CountDeparture(const Vehicle::DrivableVehicle& vehicle);
    void LetDriverGo(SceneObject& vehicle);
    void DriverReturned(SceneObject& driver);
    void SeatDriver(Vehicle::DrivableVehicle& vehicle, const Vehicle::DrivableVehicle& prefab);
    /// The police come one car a tick up to a fleet for the wanted stars.
    bool CheckCopsSpawn();
    void AutopilotReturned(SceneObject& autopilot);
    void LetSeatedDriverGo(SceneObject& vehicle);
    void SeatedDriverReturned(SceneObject& seated);

    std::vector<Ref<Enemy::BaseNPC>> smartSlotQueue;  ///< first come, first served
    int currentSmartControllersCount = 0;

    int currentPedestrianCount = 0;
    int currentCopsVehicleCount = 0;
    SlowUpdateProc slowUpdateProc{this, &TrafficManager::SlowUpdate, SlowUpdatePeriod};
    std::shared_ptr<RoadMapFile> vehicleMap, pedestrianMap;  ///< own the points
    SectorPoints sectorToRoadPoints, sectorToSidewalkPoints;
    std::vector<RoadPoint*> listRoadPoints, listPointsSidewalk;  ///< in the order of their files
    std::unordered_map<int, std::shared_ptr<PrefabDistribution>> sectorToPedestrianDestribution;
    std::vector<Ref<CivilianWeightObject>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;  ///< kept between ticks
    std::vector<Ref<Enemy::BaseNPC>> spawnedNpcs;
    int currentVehicleCount = 0;
    RandomStream vehicleChance{0x7aff1c};
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastCopsSpawnTime = -Infinity;
    std::vector<Ref<Vehicle::DrivableVehicle>> spawnedVehicle;
    int arrivedVehicles = 0, departedVehicles = 0;
    int appearedInSight = 0, vanishedInSight = 0;
    int turnedVehicles = 0;           ///< times that a car went round a corner from one link to the next
    float closestArrival = Infinity;  ///< m from the camera, the nearest that a car came on
};

}  // namespace Game::Traffic
