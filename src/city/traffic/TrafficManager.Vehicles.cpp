/*
 * Puts civil and police cars on the lanes, seats their drivers and takes the whole group apart
 * again when a car goes back to the pool. A spawn picks a template, finds a free lane, takes the
 * car from the pool and parents to it either a TrafficDriver or an Autopilot, plus a visible
 * seated driver if the weights name one. Cleanup runs through pool callbacks: returning the car
 * sends back the drivers still parented to it, and their own callbacks shut them down. Police cars
 * depend on the player's relation with the police, and hold slots of their own besides counting as
 * vehicles. The remaining methods measure the spawned cars for the watch list.
 */
#include "city/traffic/TrafficManager.h"
#include "city/traffic/TrafficDriver.h"
#include "city/traffic/density/VehicleDriversWeight.h"
#include "city/traffic/roads/RoadPoint.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/autopilot/Autopilot.h"
#include "vehicles/controller/VehicleController.h"
#include "vehicles/details/VehicleSpecific.h"
#include "vehicles/driver/DummyDriver.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Traffic {

using Vehicle::DrivableVehicle;

// Runs before pooling and spawning, which read the same two lists. Spawning uses the main rigid
// body of a car to start its driver.
void TrafficManager::DropBodilessVehicles() {
    for (auto* list : {&VehiclesPrefab, &CopVehiclesPrefab}) {
        std::erase_if(*list, [](const Ref<DrivableVehicle>& vehicle) {
            // One return serves two cases: a null entry yields true and is erased without a
            // message, a car with a body yields false and stays.
            if (!vehicle || vehicle->Get<RigidBody>()) return !vehicle;
            Log::Error("Traffic car '{}' has no rigid body", vehicle->Object().Name());
            return true;
        });
    }
}

// Hands on what a car may need besides itself. DriverModel and DriverNPC are passed without a null
// test, so collect has to accept null, as the one in PreInitPrefabs does.
void TrafficManager::CollectVehiclePrefabs(const std::function<void(const Ref<SceneObject>&)>& collect) const {
    if (VehicleDriversWeight) {
        // A driver's seated model and the person who gets out are pooled with him.
        const auto driver = [&](const Ref<SceneObject>& prefab) {
            const Ref<Vehicle::DummyDriver> seated = prefab ? prefab->Get<Vehicle::DummyDriver>() : nullptr;
            if (!seated) return;
            collect(prefab);
            collect(seated->DriverModel);
            collect(seated->DriverNPC);
        };
        if (VehicleDriversWeight->DefaultDriver) driver(VehicleDriversWeight->DefaultDriver->Object());
        for (const VehicleDriversWeight::VehicleDistribution& entry : VehicleDriversWeight->VehicleDistributions)
            for (const PrefabDistribution::Chance& chance : entry.Distribution.Chances) driver(chance.Prefab);
    }
    for (const auto* list : {&VehiclesPrefab, &CopVehiclesPrefab}) {
        for (const Ref<DrivableVehicle>& vehicle : *list) {
            if (!vehicle) continue;
            if (vehicle->VehicleSpecificPrefab) collect(vehicle->VehicleSpecificPrefab->Object());
            if (vehicle->VehicleControllerPrefab) collect(vehicle->VehicleControllerPrefab->Object());
            // The status may sit on an inactive child of the template, hence the wider search. Its
            // DestroyReplace object is pooled in advance as well.
            const auto status = vehicle->Object().GetInChildren<Vehicle::VehicleStatus>(Inactive::Include);
            if (status && status->DestroyReplace) collect(status->DestroyReplace);
        }
    }
}

// Returns true only when a car stands on the lane, since SlowUpdate adds the successes to
// currentVehicleCount. All refusals come before the car is taken from the pool, so a failed
// attempt has nothing to give back.
bool TrafficManager::SpawnVehicleAtPoint(RoadPoint* point) {
    if (point->RoadLinks.empty()) return false;
    RoadPoint* to = BestDestinationPoint(point, vehicleChance);
    // The police come first, also where civil cars never start.
    const bool police = !CopVehiclesPrefab.empty() && AutopilotPrefab && CheckCopsSpawn();
    if (!police && point->NotForStandartTraffic) return false;
    const std::vector<Ref<DrivableVehicle>>& templates = police ? CopVehiclesPrefab : VehiclesPrefab;
    // A city without cars of its own has nothing to put on its lanes.
    if (templates.empty() || (!police && !TrafficDriverPrefab)) return false;

    const Ref<DrivableVehicle> prefab = vehicleChance.Pick(templates);
    if (!prefab) return false;
    // The length of the car serves as the radius of the free sphere round the start. A template
    // without specifics uses the default length.
    const float clearance =
        prefab->VehicleSpecificPrefab ? prefab->VehicleSpecificPrefab->MaxLength : Vehicle::VehicleSpecific().MaxLength;
    Vec3 start, end;
    const int freeLane =
        FirstFreeLane(point, to, &TrafficManager::CalcTargetPoint, clearance, vehicleChance, start, end);
    if (freeLane == 0) return false;

    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<DrivableVehicle> vehicle = pools->GetFromPool(prefab, start);
    if (!vehicle) return false;
    const Ref<RigidBody> body = vehicle->MainRigidbody();
    vehicle->Object().SetParent(nullptr);
    spawnedVehicle.push_back(vehicle);
    CountArrival(*vehicle);
    // VehicleReturned removes the list entry and lowers the vehicle count, for police cars too.
    pools->AddBeforeReturnEvent(vehicle, {this, &TrafficManager::VehicleReturned});

    // A car without a marked driver position uses its own object as the seat.
    const Ref<SceneObject> seat =
        vehicle->VehiclePoints.TrafficDriverPosition ? vehicle->VehiclePoints.TrafficDriverPosition : vehicle->Object();
    Ref<TrafficDriver> driver;
    Ref<Vehicle::Autopilot> autopilot;
    if (police) {
        autopilot = pools->GetFromPool(AutopilotPrefab, seat->Position(), seat->Rotation());
        autopilot->Object().SetParent(vehicle->Object());
        pools->AddBeforeReturnEvent(autopilot, {this, &TrafficManager::AutopilotReturned});
        // Paired with AutopilotReturned, which frees the slot or leaves that to the officer who
        // got out.
        TakeCopVehicleSlot();
    } else {
        driver = pools->GetFromPool(TrafficDriverPrefab, seat->Position(), seat->Rotation());
        driver->Object().SetParent(vehicle->Object());
        pools->AddBeforeReturnEvent(driver, {this, &TrafficManager::DriverReturned});
    }
    SeatDriver(*vehicle, *prefab);
    // The driver was parented to the car above, and this callback sends it back to the pool when
    // the car goes.
    pools->AddBeforeReturnEvent(vehicle, {this, &TrafficManager::LetDriverGo});

    // A direction of zero length cannot be normalized, so a car whose start and end coincide on
    // the ground plane keeps the rotation it has.
    if (LengthSquared(Flat(end - start)) > 0) vehicle->Object().SetRotation(LookRotation(Normalized(end - start)));
    if (police) {
        autopilot->InitChase(body);
        // The cooldown starts only when the group is complete. With a limit of 2, the clock is
        // left alone at a count of 1 and restarted at 2, so the cars of one group need not wait
        // for each other.
        if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
    } else {
        driver->Init(body, seat, point, to, freeLane);
    }
    return true;
}

// Turns the relation into stars and a car limit, then decides whether one more police car may
// come. A relation of -5 gives 2.5, cut to 2 stars, and with CopsPerStar at 2 a limit of 4 cars.
// Limit and stars are stored even when the answer is no; without a factions manager they keep
// their last values.
bool TrafficManager::CheckCopsSpawn() {
    const Ref<FactionsManager> factions = FactionsManager::IfAny();
    if (!factions) return false;
    const float relation = factions->GetPlayerRelationsValue(Faction::Police);
    constexpr float StarsPerRelation = 0.5f;
    const int stars = TruncateToInt(std::abs(relation) * StarsPerRelation);
    maxCopsVehicle = CopsPerStar * stars;
    currStarsCount = stars;
    // Below two points of ill will the police are not after him yet.
    constexpr float WantedRelation = -2;
    // Exactly -2 passes and already makes one star, while -1.9 is refused.
    if (relation > WantedRelation) return false;
    return Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown && currentCopsVehicleCount < maxCopsVehicle;
}

// The police slot must be given back exactly once, so this frees it only if the driver was not
// killed and is not out of the car. DeInit runs in all three cases.
void TrafficManager::AutopilotReturned(SceneObject& object) {
    const Ref<Vehicle::Autopilot> autopilot = object.Get<Vehicle::Autopilot>();
    if (!autopilot) return;
    // A killed driver freed the place himself, and an officer who got out answers for it until he is home.
    if (!autopilot->DriverWasKilled) {
        if (autopilot->DriverExit) {
            autopilot->ChangeDropedCopKillEvent();
        } else {
            FreeCopVehicleSlot();
        }
    }
    autopilot->DeInit();
}

// Returning the car is enough, because its pool callbacks send the drivers back and correct the
// lists and counts.
void TrafficManager::TrafficVehicleOutOfRange(Ref<DrivableVehicle> vehicle, Ref<TrafficDriver> /*trafficDriver*/) {
    PoolManager::Instance()->ReturnToPool(vehicle);
}

// Police cars are steered by an Autopilot and have no TrafficDriver, so they are not counted here.
int TrafficManager::WaitingVehicles() const {
    int waiting = 0;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle) {
        const Ref<TrafficDriver> driver = vehicle ? vehicle->GetInChildren<TrafficDriver>() : nullptr;
        if (driver && driver->IsControlled && driver->roadBlocked) ++waiting;
    }
    return waiting;
}

int TrafficManager::MovingVehicles() const {
    constexpr float WalkingSpeed = 1.5f;  // m/s
    int moving = 0;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle) {
        const Ref<RigidBody> body = vehicle ? vehicle->MainRigidbody() : nullptr;
        // The full velocity is measured, so sliding or falling counts as moving. Exactly 1.5 m/s
        // does not.
        if (body && Length(body->Velocity()) > WalkingSpeed) ++moving;
    }
    return moving;
}

int TrafficManager::NearbyVehicles() const {
    constexpr float StreetLength = 80;  // m
    const Vec3 camera = SectorManager::Instance()->DynamicWorldCenter();
    int nearby = 0;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle)
        if (vehicle && Distance(vehicle->Position(), camera) < StreetLength) ++nearby;
    return nearby;
}

// Each search starts from the value that loses the first comparison, 0 for the farthest and
// Infinity for the nearest.
float TrafficManager::VehicleDistance(bool farthest) const {
    const Vec3 camera = SectorManager::Instance()->DynamicWorldCenter();
    float found = farthest ? 0 : Infinity;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle) {
        if (!vehicle) continue;
        const float distance = Distance(vehicle->Position(), camera);
        found = farthest ? std::max(found, distance) : std::min(found, distance);
    }
    // With no cars the nearest search still holds Infinity and reports 0, so a 0 can also mean an
    // empty street.
    return found == Infinity ? 0 : found;
}

void TrafficManager::VehicleReturned(SceneObject& vehicle) {
    // The departure is recorded while the car is still in spawnedVehicle.
    if (const Ref<DrivableVehicle> departing = vehicle.Get<DrivableVehicle>()) CountDeparture(*departing);
    std::erase_if(spawnedVehicle,
                  [&](const Ref<DrivableVehicle>& spawned) { return !spawned || &spawned->Object() == &vehicle; });
    --currentVehicleCount;
}

void TrafficManager::LetDriverGo(SceneObject& vehicleObject) {
    const Ref<DrivableVehicle> vehicle = vehicleObject.Get<DrivableVehicle>();
    if (!vehicle) return;
    // SeatDriver may have given the car its driver's faction. It is wiped when nobody is driving,
    // so the pooled car does not carry it into its next use.
    if (!vehicle->CurrentDriver) {
        if (const Ref<Vehicle::VehicleStatus> status = vehicle->GetVehicleStatus())
            status->Faction = Faction::NoneFaction;
    }
    // The hero may have taken the car, and sent its driver home already.
    for (const Ref<TrafficDriver>& driver : vehicleObject.GetAllInChildren<TrafficDriver>(Inactive::Include)) {
        // Only direct children are sent back, which matches how spawning parents them. A driver
        // that already left the car is not returned a second time.
        if (driver->Object().Parent() == &vehicleObject) PoolManager::Instance()->ReturnToPool(driver);
    }
    for (const Ref<Vehicle::Autopilot>& driver :
         vehicleObject.GetAllInChildren<Vehicle::Autopilot>(Inactive::Include)) {
        if (driver->Object().Parent() == &vehicleObject) PoolManager::Instance()->ReturnToPool(driver);
    }
}

// The driver is looked up by template, not by the spawned car. Without weights or a matching
// driver the car simply has no seated figure.
void TrafficManager::SeatDriver(DrivableVehicle& vehicle, const DrivableVehicle& prefab) {
    if (!VehicleDriversWeight) return;
    const Ref<Vehicle::DummyDriver> driverPrefab = VehicleDriversWeight->GetVehicleDriver(prefab);
    if (!driverPrefab) return;
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<Vehicle::DummyDriver> seated = pools->GetFromPool(driverPrefab, vehicle.Position(), vehicle.Rotation());
    seated->Object().SetParent(vehicle.Object());
    // Two callbacks share the work: this one shuts the figure down however he gets back to the
    // pool, the next one sends him there when the car goes.
    pools->AddBeforeReturnEvent(seated, {this, &TrafficManager::SeatedDriverReturned});
    pools->AddBeforeReturnEvent(vehicle, {this, &TrafficManager::LetSeatedDriverGo});
    seated->InitDriver(vehicle);
    const Ref<Vehicle::VehicleStatus> status = vehicle.GetVehicleStatus();
    // The car takes over its driver's faction, and LetDriverGo clears it again.
    if (status && seated->DriverStatus) status->Faction = seated->DriverStatus->Faction;
}

void TrafficManager::LetSeatedDriverGo(SceneObject& vehicle) {
    // He may have got out, or been pulled out, and gone home by himself.
    for (const Ref<Vehicle::DummyDriver>& seated : vehicle.GetAllInChildren<Vehicle::DummyDriver>(Inactive::Include)) {
        if (seated->Object().Parent() == &vehicle) PoolManager::Instance()->ReturnToPool(seated);
    }
}

void TrafficManager::SeatedDriverReturned(SceneObject& seated) {
    if (const Ref<Vehicle::DummyDriver> driver = seated.Get<Vehicle::DummyDriver>()) driver->DeInitDriver();
}

// Undoes the Init made at spawning, whether the car's return or something else sent the driver
// back.
void TrafficManager::DriverReturned(SceneObject& driver) {
    if (const Ref<TrafficDriver> traffic = driver.Get<TrafficDriver>()) traffic->DeInit();
}

}  // namespace Game::Traffic
