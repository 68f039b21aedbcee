/*
 * Takes a vehicle through its life: layers and parts are found on creation, Init readies it, Drive
 * attaches a pooled controller, GetOut releases it, and DeInit strips the vehicle before it goes
 * home. A release may wait for a door, so the leaving controller moves from controller to
 * oldController until its callback runs; Drive and DeInit both finish such a release before they
 * go on. The seat, CurrentDriver, is emptied apart from the controller, and pool events keep it
 * from holding a driver that has gone home.
 */
#include "vehicles/DrivableVehicle.h"

#include "foundation/pool/PoolManager.h"
#include "foundation/sectors/SectorManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "player/body/Player.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/VehicleSource.h"
#include "vehicles/controller/VehicleController.h"
#include "vehicles/details/VehicleSound.h"
#include "vehicles/details/VehicleSpecific.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

namespace {

/// The colour of a vehicle only decorates it, so it does not draw from the game's own chance.
RandomStream paintChance{0x7a1e5};

}  // namespace

void VehiclePointsContainer::Describe(Fields<VehiclePointsContainer>& fields) {
    fields.Add("CenterOfMass", &VehiclePointsContainer::CenterOfMass);
    fields.Add("DriverPosition", &VehiclePointsContainer::DriverPosition);
    fields.Add("TrafficDriverPosition", &VehiclePointsContainer::TrafficDriverPosition);
    fields.Add("EnterFromPositions", &VehiclePointsContainer::EnterFromPositions);
    fields.Add("JumpOutPosition", &VehiclePointsContainer::JumpOutPosition);
}

void DrivableVehicle::Describe(Fields<DrivableVehicle>& fields) {
    fields.Add("VehicleSubstrateColider", &DrivableVehicle::VehicleSubstrateColider);
    fields.Add("Wheels", &DrivableVehicle::Wheels);
    fields.Add("VehicleControllerPrefab", &DrivableVehicle::VehicleControllerPrefab);
    fields.Add("VehicleSpecificPrefab", &DrivableVehicle::VehicleSpecificPrefab);
    fields.Add("SoundsPrefab", &DrivableVehicle::SoundsPrefab);
    fields.Add("SimpleModel", &DrivableVehicle::SimpleModel);
    fields.Add("m_Renderers", &DrivableVehicle::m_Renderers);
    fields.Add("m_Colors", &DrivableVehicle::m_Colors);
    fields.Add("Tuning", &DrivableVehicle::Tuning);
    fields.Add("Acceleration", &DrivableVehicle::Acceleration, AtLeast(0));
    fields.Add("MaxSpeed", &DrivableVehicle::MaxSpeed, AtLeast(0));
    fields.Add("DamagePerSpeed", &DrivableVehicle::DamagePerSpeed, AtLeast(0));
    fields.Add("SpeedForImpact", &DrivableVehicle::SpeedForImpact, AtLeast(0));
    fields.Add("DamagingFromCollision", &DrivableVehicle::DamagingFromCollision);
    fields.Add("VehiclePoints", &DrivableVehicle::VehiclePoints);
    fields.Add("WaterSensor", &DrivableVehicle::WaterSensor);
    fields.Add("MaxAcceptableWaterHigh", &DrivableVehicle::MaxAcceptableWaterHigh);
    fields.Add("WaterDrag", &DrivableVehicle::WaterDrag, AtLeast(0));
    fields.Add("ToSitPositionLerpTic", &DrivableVehicle::ToSitPositionLerpTic, Between(0, 1));
    fields.Add("WaterEffect", &DrivableVehicle::WaterEffect);
    fields.Add("ExitRightMinDistance", &DrivableVehicle::ExitRightMinDistance, AtLeast(0));
    fields.Add("ExitLeftMinDistance", &DrivableVehicle::ExitLeftMinDistance, AtLeast(0));
    fields.Add("ExitUpMinDistance", &DrivableVehicle::ExitUpMinDistance, AtLeast(0));
    fields.Watch("OnGround", &DrivableVehicle::OnGround);
    fields.Watch("DeepInWater", &DrivableVehicle::DeepInWater);
    fields.Watch("CurrentDriver", &DrivableVehicle::CurrentDriver);
    fields.Watch("AnimateGetInOut", &DrivableVehicle::AnimateGetInOut);
    fields.Watch("controller", &DrivableVehicle::controller);
    fields.Watch("m_ColorIndex", &DrivableVehicle::m_ColorIndex);
    fields.Watch("waterHeight", &DrivableVehicle::waterHeight);
    fields.Watch("Speed", &DrivableVehicle::Speed);
    fields.Method("Drive", &DrivableVehicle::Drive);
    fields.Method("GetOut", &DrivableVehicle::GetOut);
}

void DrivableVehicle::OnCreated() {
    const auto resolve = [](int& number, std::string_view name) {
        // Zero stands for a number not looked up yet, so one already found is kept.
        if (number == 0) number = Layers::Named(name);
    };
    resolve(terrainLayerNumber, "Terrain");
    resolve(chatacterLayerNumber, "Character");
    resolve(staticObjectLayerNumber, "SimpleStaticObject");
    resolve(smallDynamicLayerNumber, "SmallDynamic");
    resolve(complexStaticObjectLayerNumber, "ComplexStaticObject");
    resolve(bigDynamicLayerNumber, "BigDynamic");
    resolve(defaultLayerNumber, "Default");

    AnimateGetInOut = true;
    vehicleSource = GetInChildren<VehicleSource>(Inactive::Include);
    // Without a source boxSource stays empty, and AddObstacle then leaves the obstacle's size
    // alone.
    if (vehicleSource) {
        vehicleSource->SetRootVehicle(*this);
        boxSource = vehicleSource->SourceCollider();
    }
}

// Looked up on first use and remembered. A failed search is repeated at the next call, and callers
// must expect null.
Ref<RigidBody> DrivableVehicle::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Get<RigidBody>();
    return mainRigidbody;
}

// Remembered like the body, with inactive children searched too. Drive reads vehStatus before it
// calls this, to learn whether the status was ever found.
Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() {
    if (!vehStatus) vehStatus = GetInChildren<VehicleStatus>(Inactive::Include);
    return vehStatus;
}

// Only the motion along the nose counts: reversing gives a negative speed and sliding sideways
// gives 0. Moving at 10 m/s, 60 degrees off the nose, counts as 5 m/s before the conversion to
// km/h.
float DrivableVehicle::Speed() {
    const Ref<RigidBody> body = MainRigidbody();
    return body ? Dot(body->Velocity(), Object().Forward()) * KmhPerMps : 0;
}

bool DrivableVehicle::DriverIsVulnerable() {
    const Ref<VehicleStatus> status = GetVehicleStatus();
    return !status || !status->IsArmored;
}

// With 4 colours the indices 0 to 3 are valid; any other index, or no palette, gives white.
Color DrivableVehicle::GetVehicleColor() const {
    if (!m_Colors || m_ColorIndex < 0 || m_ColorIndex >= m_Colors->Count()) return White;
    return (*m_Colors)[m_ColorIndex];
}

void DrivableVehicle::ChangeColor(std::span<const Ref<MeshRenderer>> renderers) {
    if (!Tuning) return;
    const Color paint = GetVehicleColor();
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer) renderer->Tint = paint;
}

// Swaps the two together. If either is missing neither is touched, or the vehicle could be left
// with nothing under it.
void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<SceneObject> newCenterOfMass) {
    const Ref<RigidBody> body = MainRigidbody();
    // The point's local position leaves out the vehicle's own scale, so it is multiplied in: 0.5 m
    // down at scale 2 becomes 1 m down.
    if (body && newCenterOfMass) body->SetCenterOfMass(newCenterOfMass->LocalPosition() * Object().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    if (const Ref<RigidBody> body = MainRigidbody()) body->ResetInertia();
}

// Takes the full velocity, so a car that slides sideways or falls can be too fast as well, though
// Speed would read about 0. The limit is in m/s, not in Speed's km/h.
bool DrivableVehicle::IsAbleToEnter() {
    const Ref<RigidBody> body = MainRigidbody();
    const float speed = body ? Length(body->Velocity()) : 0;
    return speed < MaxSpeedToEnter && !isTransformer;
}

void DrivableVehicle::Init() {
    if (!VehicleControllerPrefab) {
        throw Error("{} DrivableVehicle is missing VehicleControllerPrefab", Object().Name());
    }
    if (const Ref<VehicleStatus> status = GetVehicleStatus()) status->Initialization(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    // Chosen before ChangeColor, which reads it. Index 0 of a missing or empty palette comes out
    // as white.
    m_ColorIndex = m_Colors && m_Colors->Count() > 0 ? paintChance.Range(0, m_Colors->Count()) : 0;
    ChangeColor(m_Renderers);
    InitWaterSensor(true);
}

// A sensor already set is kept, whatever lookUp says. Its Init runs on every call.
void DrivableVehicle::InitWaterSensor(bool lookUp) {
    if (!WaterSensor && lookUp) WaterSensor = GetInChildren<Character::WaterSensor>(Inactive::Include);
    if (WaterSensor) WaterSensor->Init();
}

// Ends a release left over from GetOut first, then the present controller, so that neither goes
// into the pool with the vehicle.
void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    FinishPendingRelease();
    // A vehicle that goes home while driven lets go of its controller at once, without the door, so that what the
    // controller holds (its details, the wheels it drove) goes home too.
    if (const Ref<VehicleController> attached = std::exchange(controller, nullptr)) {
        attached->DeInit({this, [attached] { PoolManager::Instance()->ReturnToPool(attached); }});
        attached->FinishPendingDeInit();
    }
    RemoveObstacle();
    // A pooled vehicle must not start its next life with the old motion.
    if (const Ref<RigidBody> body = MainRigidbody()) body->SetVelocity(Zero);
    if (WaterSensor) WaterSensor->Reset();
}

// The local copy keeps the controller at hand while its callback clears oldController.
void DrivableVehicle::FinishPendingRelease() {
    // A release that still waits for a door would otherwise land on the vehicle's next life or its next driver.
    if (const Ref<VehicleController> leaving = oldController) leaving->FinishPendingDeInit();
}

void DrivableVehicle::Drive(Player& driver) {
    if (!VehicleControllerPrefab || controller) return;
    // Must come before the substrate is switched: the callback of the pending release puts the
    // substrate back and raises the getting out, which would otherwise hit the new drive.
    FinishPendingRelease();
    ChangeSubstrate(false);
    if (!vehStatus) {
        if (const Ref<VehicleStatus> status = GetVehicleStatus()) status->Initialization(true);
    }
    if (const Ref<VehicleStatus> status = GetVehicleStatus()) {
        status->SetCameraIgnoreCollision();
        status->Faction = driver.Faction;
    }
    if (const Ref<RigidBody> body = MainRigidbody()) body->SetVelocity(Zero);

    PoolManager& pool = *PoolManager::Instance();
    controller = pool.GetFromPool(VehicleControllerPrefab);
    // Tied to the controller's return and not to GetOut, so the simple model reappears whichever
    // way the controller goes home.
    pool.AddBeforeReturnEvent(controller, {this, [this](SceneObject&) {
                                               if (SimpleModel) SimpleModel->SetActive(true);
                                           }});
    controller->Object().SetParent(Object(), Keep::LocalPose);
    controller->Object().SetLocalPose({});
    controller->Init(*this);

    if (SimpleModel) SimpleModel->SetActive(false);
    ReturnTrafficDriver();
    RaiseGetInto();
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    // The seat is free at once, while the controller may still wait for its door.
    CurrentDriver = nullptr;
    if (const Ref<VehicleController> leaving = std::exchange(controller, nullptr)) {
        // Set before DeInit, so that the callback finds it even if it runs straight away.
        oldController = leaving;
        leaving->DeInit({this, [this, leaving] {
                             // Cleared only if it still names this controller, so that a later
                             // release is not lost.
                             if (oldController == leaving) oldController = nullptr;
                             ChangeSubstrate(true);
                             PoolManager::Instance()->ReturnToPool(leaving);
                             RaiseGetOut();
                         }});
    }
    if (const Ref<VehicleStatus> status = GetVehicleStatus()) {
        status->RemoveCameraIgnoreCollision();
        status->Faction = Faction::NoneFaction;
    }
}

// Frees the seat only; the controller stays and no event is raised.
void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    if (const Ref<VehicleStatus> status = GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

bool DrivableVehicle::IsPlayersLastVehicle() const {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->LastDrivableVehicle.Get() == this;
}

void DrivableVehicle::WatchSeat(Ref<Enemy::DriverStatus> seat) {
    // A seat that goes home, its driver dead or gone, must not be the next car's driver's through this one.
    if (!seat) return;
    PoolManager::Instance()->AddBeforeReturnEvent(seat, {this, [this, seat](SceneObject&) {
                                                             // The seat may return long after this vehicle has
                                                             // got another driver; the comparison leaves him in
                                                             // place.
                                                             if (CurrentDriver == seat) ResetDriver();
                                                         }});
}

void DrivableVehicle::VerySlowUpdate() {
    // A scene without sectors has no place where nobody plays.
    const Ref<SectorManager> sectors = SectorManager::IfAny();
    // A traffic driver keeps the vehicle out even in an inactive sector. The search through the
    // children runs last, once the other tests have passed.
    if (sectors && !sectors->IsInActiveSector(Position()) && !HasTrafficDriver()) {
        // Destroyed only when the pool does not take it.
        if (!PoolManager::Instance()->ReturnToPool(*this)) {
            Log::Debug("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
            Object().Destroy();
        }
    }
}

}  // namespace Game::Vehicle
