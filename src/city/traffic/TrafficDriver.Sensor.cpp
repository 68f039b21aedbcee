#include "city/traffic/TrafficDriver.h"
#include "city/traffic/TrafficManager.h"
#include "foundation/sectors/SectorManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/details/VehicleSpecific.h"
#include "weapons/GameCamera.h"

namespace Game::Traffic {

void TrafficDriver::OnTriggerStay(Collider& other) {
    if (!IsControlled || !RootBody) return;
    // A sensor that reaches back over its own car must not stop it.
    if (other.Object().IsUnder(RootBody->Object())) return;
    const Ref<Vehicle::DrivableVehicle> ahead = other.Object().GetInParents<Vehicle::DrivableVehicle>();
    if (ahead && GoesFirst(*ahead)) return;
    blockingVehicle = ahead;
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (!calculateStartSpeed) return;
    lastVehicle = other.Object().GetInParents<Vehicle::DrivableVehicle>();
    pseudoObsacleObject =
        other.Object().Layer() == PseudoObstacleLayerNumber ? Ref<SceneObject>(other.Object()) : nullptr;
}

bool TrafficDriver::GoesFirst(Vehicle::DrivableVehicle& ahead) const {
    // Two cars that wait for each other, as at a junction without lights, would wait for good: the older one goes.
    if (!drivableVehicle || drivableVehicle->Id() > ahead.Id()) return false;
    const Ref<TrafficDriver> theirs = ahead.GetInChildren<TrafficDriver>();
    return theirs && theirs->IsControlled && theirs->roadBlocked && theirs->blockingVehicle == drivableVehicle;
}

bool TrafficDriver::IsSeen() const {
    const Ref<Camera> camera = Weapons::GameCamera();
    if (!camera || !RootBody) return false;
    const float reach = drivableVehicle && drivableVehicle->VehicleSpecificPrefab
                            ? drivableVehicle->VehicleSpecificPrefab->MaxLength
                            : Vehicle::VehicleSpecific().MaxLength;
    return camera->Sees(Bounds::Around(RootBody->Position(), Vec3(reach)));
}

void TrafficDriver::SlowUpdate() {
    const Vec3 position = RootBody->Position();
    if (!wheels.empty() && FirstWheelSimulated() && drivableVehicle && drivableVehicle->OnGround) {
        // Shown wheels may hang on a kerb's edge; a nudge forward frees them.
        if (Distance(position, lastPosition) < StuckDistance && !roadBlocked)
            RootBody->Object().Translate(RootBody->Object().Forward() * UnstuckStep);
        lastPosition = RootBody->Position();
    }

    if (trigger) {
        Vec3 size = trigger->Size();
        size.z = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
        trigger->SetSize(size);
        Vec3 centre = trigger->Center();
        centre.z = size.z / 2;
        trigger->SetCenter(centre);
    }

    // A car that was spawned beyond the active sectors gets a moment to drive into them.
    const Ref<SectorManager> sectors = SectorManager::Instance();
    const bool young = Time::SinceSceneLoad() - initTime <= OutOfRangeDelay && sectors->IsInActiveSector(initPoint);
    if (!sectors->IsInActiveSector(position) && !young && !IsSeen() && drivableVehicle)
        TrafficManager::Instance()->TrafficVehicleOutOfRange(drivableVehicle, this);
}

}  // namespace Game::Traffic
