/*
 * Keeps running totals of cars that arrive, depart and turn corners, and measures queues and gaps
 * among the spawned cars on request. InSight decides whether the camera could see a car, which
 * lets the arrival and departure counts note cars that pop up or vanish in view. The queue and
 * stop light queries read the state each car's TrafficDriver holds, above all roadBlocked and
 * blockingVehicle, and change none of it. Null entries in spawnedVehicle are skipped throughout.
 */
#include "city/traffic/TrafficManager.h"
#include "city/traffic/TrafficDriver.h"
#include "foundation/sectors/SectorManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/VehicleSpecific.h"
#include "weapons/GameCamera.h"

namespace Game::Traffic {

using Vehicle::DrivableVehicle;

namespace {

/// m above its ground origin at which a car is looked for: the middle of its side, and its roof.
constexpr std::array SightHeights{0.7f, 1.4f};

}  // namespace

// The tests run from cheap to dear, with the line casts last. Without a camera nothing is in
// sight.
bool TrafficManager::InSight(const DrivableVehicle& vehicle) {
    const Ref<Camera> camera = Weapons::GameCamera();
    if (!camera) return false;
    const float reach =
        vehicle.VehicleSpecificPrefab ? vehicle.VehicleSpecificPrefab->MaxLength : Vehicle::VehicleSpecific().MaxLength;
    const Vec3 position = vehicle.Position();
    // The frustum's far side need not be the far clip: the projection may reach on to infinity.
    if (Distance(camera->Position(), position) - reach / 2 > camera->FarClip) return false;
    if (!camera->Sees(Bounds::Around(position, Vec3(reach)))) return false;
    static const LayerMask Solid = LayerMask::Of("Terrain", "SimpleStaticObject", "ComplexStaticObject");
    // One clear line is enough, so a car behind a low wall is still seen by its roof.
    return std::ranges::any_of(SightHeights, [&](float height) {
        return !Physics::Linecast(camera->Position(), position + Up * height, {Solid, Triggers::Ignore});
    });
}

// Reads the car's position, so the car must already stand where it arrives.
void TrafficManager::CountArrival(const DrivableVehicle& vehicle) {
    ++arrivedVehicles;
    closestArrival =
        std::min(closestArrival, Distance(vehicle.Position(), SectorManager::Instance()->DynamicWorldCenter()));
    if (InSight(vehicle)) ++appearedInSight;
}

void TrafficManager::CountTurn(Vec3 from, Vec3 to) {
    // Links that meet at more than this angle make a corner rather than a bend in the street.
    constexpr float CornerCosine = 0.7f;  // about 45 degrees
    const Vec3 before = Unit(Flat(from)), after = Unit(Flat(to));
    // Unit gives zero for a vector too short to have a direction. Without the two checks its dot
    // product of 0 would pass for a corner. A right angle also gives 0 and counts, while a bend of
    // 30 degrees gives about 0.87 and does not.
    if (before != Vec3(0) && after != Vec3(0) && Dot(before, after) < CornerCosine) ++turnedVehicles;
}

// Must be called while the car is still in its place, as InSight looks there.
void TrafficManager::CountDeparture(const DrivableVehicle& vehicle) {
    ++departedVehicles;
    if (InSight(vehicle)) ++vanishedInSight;
}

// Null when there is no car; of two at the same distance the earlier in the list is kept.
Ref<DrivableVehicle> TrafficManager::NearestVehicle() const {
    const Vec3 camera = SectorManager::Instance()->DynamicWorldCenter();
    Ref<DrivableVehicle> nearest;
    float least = Infinity;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle) {
        if (!vehicle) continue;
        const float distance = Distance(vehicle->Position(), camera);
        if (distance < least) {
            least = distance;
            nearest = vehicle;
        }
    }
    return nearest;
}

int TrafficManager::QueuedVehicles() const {
    int queued = 0;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle) {
        const Ref<TrafficDriver> driver = vehicle ? vehicle->GetInChildren<TrafficDriver>() : nullptr;
        // A driver held by a stop box alone has no blockingVehicle, so of four cars lined up at a
        // red light three are counted.
        if (driver && driver->IsControlled && driver->roadBlocked && driver->blockingVehicle) ++queued;
    }
    return queued;
}

int TrafficManager::NearestCarQueue() const {
    const Ref<DrivableVehicle> nearest = NearestVehicle();
    int queued = 0;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle) {
        const Ref<TrafficDriver> driver = vehicle ? vehicle->GetInChildren<TrafficDriver>() : nullptr;
        // Counts only cars that wait directly for the nearest one, not those queued behind them.
        // Without the check on `nearest`, a null would equal the null blockingVehicle of cars that
        // wait for no car.
        if (nearest && driver && driver->IsControlled && driver->roadBlocked && driver->blockingVehicle == nearest)
            ++queued;
    }
    return queued;
}

bool TrafficManager::NearestCarAtLights() const {
    const Ref<DrivableVehicle> nearest = NearestVehicle();
    const Ref<TrafficDriver> driver = nearest ? nearest->GetInChildren<TrafficDriver>() : nullptr;
    // Blocked yet waiting for no car leaves the stop boxes as a candidate, which the box query
    // then confirms.
    if (!driver || !driver->IsControlled || !driver->roadBlocked || driver->blockingVehicle || !driver->trigger)
        return false;
    static const LayerMask StopBoxes = LayerMask::Of(TrafficDriver::PseudoObstaclesLayerName);
    const SceneObject& sensor = driver->Object();
    // Rebuilds the driver's sensor in world space; the query takes half sizes.
    return Physics::AnyInBox(sensor.ToWorldPoint(driver->trigger->Center()), driver->trigger->Size() / 2.f,
                             sensor.Rotation(), {StopBoxes, Triggers::Hit});
}

float TrafficManager::ClosestFollowing() const {
    // Within this of each other's line and heading much the same way, two cars share a lane.
    constexpr float SameLaneOffset = 1.5f;  // m
    constexpr float SameWay = 0.7f;         // cosine of the angle between their headings
    float closest = Infinity;
    for (const Ref<DrivableVehicle>& behind : spawnedVehicle) {
        if (!behind) continue;
        const Vec3 forward = Flat(behind->Object().Forward());
        const Vec3 right = Flat(behind->Object().Right());
        for (const Ref<DrivableVehicle>& ahead : spawnedVehicle) {
            if (!ahead || ahead == behind) continue;
            const Vec3 apart = Flat(ahead->Position() - behind->Position());
            const float along = Dot(apart, forward);
            // Beside or behind is no following; the pair comes up again with the roles swapped. A
            // car 12 m along and 1 m to the side gives 12, one 3 m to the side is in another lane.
            if (along <= 0 || std::abs(Dot(apart, right)) > SameLaneOffset) continue;
            if (Dot(Flat(ahead->Object().Forward()), forward) < SameWay) continue;
            closest = std::min(closest, along);
        }
    }
    // With no pair found, `closest` is still infinite and NoCarAhead is the answer.
    return std::min(closest, NoCarAhead);
}

}  // namespace Game::Traffic
