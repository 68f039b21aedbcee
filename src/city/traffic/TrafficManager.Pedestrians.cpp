/*
 * Fills the sidewalks near the world centre with pedestrians whose mix depends on the sector they
 * start in. At startup weight markers are turned into a table from sector to prefab distribution,
 * and the prefabs that spawning will need are registered with the pool. Later a spawn attempt
 * looks up the sector of its road point, picks a free lane and a random prefab, and sets the NPC
 * walking or, if its faction is hostile to the player, aiming and queued for a smart slot. Return
 * callbacks keep spawnedNpcs and currentPedestrianCount in step with the pool. The table reads the
 * sidewalk sectors, so the road maps must be loaded first.
 */
#include "city/traffic/TrafficManager.h"
#include "city/traffic/TrafficDriver.h"
#include "city/traffic/density/CivilianWeightObject.h"
#include "city/traffic/roads/RoadPoint.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/manager/PlayerManager.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/autopilot/Autopilot.h"

namespace Game::Traffic {

using Enemy::BaseNPC;
using Type = BaseNPC::NPCControllerType;

namespace {

// Gives null both for a missing prefab and for one without a BaseNPC, so callers need a single
// test.
Ref<BaseNPC> NpcOf(const Ref<SceneObject>& prefab) {
    return prefab ? prefab->Get<BaseNPC>() : nullptr;
}

}  // namespace

// Works in two passes. The first gives the sectors round each marker that marker's distribution,
// blending where markers overlap; the second fills the sidewalk sectors that are still without one
// from the nearest markers. Without markers the table is left as it is, and a sector missing from
// it gets no pedestrians.
void TrafficManager::InitDistribution() {
    if (civilianWeightObjects.empty()) return;
    const Ref<SectorManager> grid = SectorManager::Instance();
    const Ref<PoolManager> pools = PoolManager::Instance();
    std::vector<int> markerSectors;
    for (const Ref<CivilianWeightObject>& marker : civilianWeightObjects) {
        const int sector = grid->GetSector(marker->Position());
        markerSectors.push_back(sector);
        for (const PrefabDistribution::Chance& chance : marker->Distribution.Chances) {
            // An unsuitable prefab is only kept out of the pool here; it stays in the
            // distribution, which is why SpawnPedestrtianAtPoint tests its random pick again.
            if (!NpcOf(chance.Prefab)) {
                Log::Error("Weight object '{0}' contains not suitable prefab = {1}", marker->Object().Name(),
                           chance.Prefab ? chance.Prefab->Name() : "none");
                continue;
            }
            pools->InitPoolingPrefab(chance.Prefab, PedestrianPoolSize);
        }
        // The marker's own distribution is shared by the sectors round it until another marker blends in.
        const auto own = std::shared_ptr<PrefabDistribution>(std::shared_ptr<void>(), &marker->Distribution);
        // The pointer made above has no owner and frees nothing. It stays valid only while
        // civilianWeightObjects keeps the marker alive.
        for (const int around : grid->GetAroundSectors(sector)) {
            // Skipped before the table is indexed, because operator[] would add an empty entry and
            // the second pass would take that sector for a served one.
            if (SidewalkPointsOf(around).empty()) continue;
            std::shared_ptr<PrefabDistribution>& distribution = sectorToPedestrianDestribution[around];
            if (distribution) {
                const PrefabDistribution* both[] = {distribution.get(), own.get()};
                // The blend goes into a new object. Writing through the pointer would change the
                // first marker's own distribution, and with it the other sectors that share it.
                distribution = std::make_shared<PrefabDistribution>(PrefabDistribution::AverageDistribution(both));
            } else {
                distribution = own;
            }
        }
    }
    // Far from every marker, a sector mixes the nearest three by distance.
    constexpr size_t NearestMarkers = 3;
    std::vector<float> distances(civilianWeightObjects.size());
    std::vector<std::pair<const PrefabDistribution*, float>> near;
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sector == SectorManager::NoSector || points.empty() || sectorToPedestrianDestribution.contains(sector))
            continue;
        for (size_t i = 0; i < civilianWeightObjects.size(); ++i)
            distances[i] = grid->DistanceInSectors(sector, markerSectors[i]);
        std::vector<float> sorted = distances;
        std::ranges::sort(sorted);
        // The third smallest distance is the cut-off, and ties at it are let in: distances 1, 2,
        // 3, 3 give a limit of 3 and four markers. With one or two markers the limit is Infinity
        // and all of them are used.
        const float limit = sorted.size() > NearestMarkers - 1 ? sorted[NearestMarkers - 1] : Infinity;
        near.clear();
        for (size_t i = 0; i < civilianWeightObjects.size(); ++i) {
            if (distances[i] <= limit) near.emplace_back(&civilianWeightObjects[i]->Distribution, distances[i]);
        }
        auto& distribution = sectorToPedestrianDestribution[sector];
        distribution = std::make_shared<PrefabDistribution>(PrefabDistribution::AverageDistanceDistribution(near));
        if (DebugShowLines) Log::Info("Sector #{0}\n{1}", sector, distribution->GetStatusForLog());
    }
}

// Gathers the prefabs into one list without duplicates before pooling them. It has to run after
// DropBodilessVehicles, or rejected cars would be pooled too.
void TrafficManager::PreInitPrefabs() {
    std::vector<Ref<SceneObject>> prefabs;
    const auto collect = [&](const Ref<SceneObject>& prefab) {
        if (prefab && !std::ranges::count(prefabs, prefab)) prefabs.push_back(prefab);
    };
    for (const Ref<CivilianWeightObject>& marker : civilianWeightObjects) {
        for (const PrefabDistribution::Chance& chance : marker->Distribution.Chances) {
            const Ref<BaseNPC> npc = NpcOf(chance.Prefab);
            if (!npc) continue;
            collect(chance.Prefab);
            // An NPC changes controllers while it lives, so the prefabs of its linked controllers
            // are pooled along with it.
            for (const BaseNPC::NPCControllerLink& link : npc->Controllers) {
                if (link.Controller) collect(link.Controller->Object());
            }
        }
    }
    CollectVehiclePrefabs(collect);
    const Ref<PoolManager> pools = PoolManager::Instance();
    if (TrafficDriverPrefab) pools->InitPoolingPrefab(TrafficDriverPrefab, TrafficPoolSize);
    if (AutopilotPrefab) pools->InitPoolingPrefab(AutopilotPrefab, TrafficPoolSize);
    for (const auto* list : {&VehiclesPrefab, &CopVehiclesPrefab})
        for (const Ref<Vehicle::DrivableVehicle>& vehicle : *list)
            if (vehicle) pools->InitPoolingPrefab(vehicle, TrafficPoolSize);
    for (const Ref<SceneObject>& prefab : prefabs) pools->InitPoolingPrefab(prefab, TrafficPoolSize);
}

// The pointer belongs to the table or to a marker, and the caller must not delete it. Null means
// the sector has no distribution.
const PrefabDistribution* TrafficManager::PedestrianDistributionOf(int sector) const {
    const auto found = sectorToPedestrianDestribution.find(sector);
    return found == sectorToPedestrianDestribution.end() ? nullptr : found->second.get();
}

// Returns true only once an NPC stands in the world, since SlowUpdate adds the number of successes
// to currentPedestrianCount. The physics query for a free lane comes after the cheap lookups that
// can already refuse the point.
bool TrafficManager::SpawnPedestrtianAtPoint(RoadPoint* point) {
    if (point->RoadLinks.empty() || point->NotForStandartTraffic) return false;
    // A sector without a crowd needs no look at its lanes.
    const PrefabDistribution* distribution =
        PedestrianDistributionOf(SectorManager::Instance()->GetSector(point->Point));
    if (!distribution || distribution->Chances.empty()) return false;
    RoadPoint* to = BestDestinationPoint(point);
    Vec3 start, end;
    const int freeLane =
        FirstFreeLane(point, to, &TrafficManager::CalcTargetSidewalkPoint, PedestrianClearance, Random, start, end);
    if (freeLane == 0) return false;

    const Ref<SceneObject> prefab = distribution->GetRandomPrefab();
    // Reported when the manager was made; such a template has nobody to set walking.
    if (!NpcOf(prefab)) return false;

    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<BaseNPC> npc = pools->GetFromPool<BaseNPC>(prefab, start);
    if (!npc) return false;
    spawnedNpcs.push_back(npc);
    // PedestrianReturned takes back both the list entry made above and the count that SlowUpdate
    // adds for this spawn.
    pools->AddBeforeReturnEvent(npc, {this, &TrafficManager::PedestrianReturned});
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    npc->Object().SetRotation(NoRotation);

    const Ref<FactionsManager> factions = FactionsManager::Instance();
    if (npc->StatusNpc && factions->GetPlayerRelations(npc->StatusNpc->Faction) == Relations::Hostile) {
        // The player is recorded as the disturber because ProceedSmartSlots later hands
        // LastDesturber to the smart controller as its target.
        if (const Ref<PlayerManager> players = PlayerManager::Instance())
            npc->LastDesturber = players->PlayerAsTarget();
        if (const Ref<Enemy::BaseControllerNPC> waiting = npc->ChangeController(Type::Waiting))
            waiting->ChangeWaitState(WaitingType::FakeAiming);
        EnrollSmartSlotQueue(npc);
    } else {
        const Ref<Enemy::BaseControllerNPC> controller = npc->ChangeController(Type::Pedestrian);
        // CalmDownTraffic switches the NPC back to this type, so a walker that was stirred up goes
        // on walking.
        npc->QuietControllerType = Type::Pedestrian;
        // On the lane that was found free, rather than one the walker would pick for itself.
        if (const auto walker = controller ? controller->Get<Enemy::PedestrianHumanoidController>() : nullptr)
            walker->InitPedestrianPath(point, to, freeLane);
    }
    return true;
}

void TrafficManager::PedestrianReturned(SceneObject& npc) {
    ForgetSpawned(npc);
    --currentPedestrianCount;
}

// Compares object addresses, and sweeps out null references in the same pass.
void TrafficManager::ForgetSpawned(SceneObject& npc) {
    std::erase_if(spawnedNpcs, [&](const Ref<BaseNPC>& spawned) { return !spawned || &spawned->Object() == &npc; });
}

// Counts a pedestrian that SpawnTraffic did not make. The count rises even for a null NPC. The
// hook is ForgetSpawned and not PedestrianReturned, so the NPC's return clears the list entry
// without lowering the count.
void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc) {
    ++currentPedestrianCount;
    if (!npc) return;
    spawnedNpcs.push_back(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {this, &TrafficManager::ForgetSpawned});
}

}  // namespace Game::Traffic
