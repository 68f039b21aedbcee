#include "vehicles/DrivableVehicle.h"

#include "foundation/pool/PoolManager.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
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
}

void DrivableVehicle::OnCreated() {
    const auto resolve = [](int& number, std::string_view name) {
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
    if (vehicleSource) {
        vehicleSource->SetRootVehicle(*this);
        boxSource = vehicleSource->SourceCollider();
    }
}

Ref<RigidBody> DrivableVehicle::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Get<RigidBody>();
    return mainRigidbody;
}

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() {
    return vehStatus;
}

float DrivableVehicle::Speed() {
    const Ref<RigidBody> body = MainRigidbody();
    return body ? Dot(body->Velocity(), Object().Forward()) * KmhPerMps : 0;
}

bool DrivableVehicle::DriverIsVulnerable() {
    const Ref<VehicleStatus> status = GetVehicleStatus();
    return !status || !status->IsArmored;
}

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

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<SceneObject> newCenterOfMass) {
    const Ref<RigidBody> body = MainRigidbody();
    if (body && newCenterOfMass) body->SetCenterOfMass(newCenterOfMass->LocalPosition() * Object().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    if (const Ref<RigidBody> body = MainRigidbody()) body->ResetInertia();
}

bool DrivableVehicle::IsAbleToEnter() {
    const Ref<RigidBody> body = MainRigidbody();
    const float speed = body ? Length(body->Velocity()) : 0;
    return speed < MaxSpeedToEnter && !isTransformer;
}

void DrivableVehicle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    if (!driver) return;
    DummyDriver = driver;
}

void DrivableVehicle::Init() {}

void DrivableVehicle::DeInit() {}

void DrivableVehicle::OnEnabled() {}

void DrivableVehicle::OnPhysicsStep() {}

void DrivableVehicle::OnContactEnter(const Contact& /*contact*/) {}

void DrivableVehicle::PlayImpactSound(const Contact& /*contact*/, float /*relativeSpeed*/) {}

void DrivableVehicle::Drive(Player& /*driver*/) {}

void DrivableVehicle::GetOut() {}

void DrivableVehicle::ResetDriver() {}

void DrivableVehicle::DrowningDummyDriver() {}

void DrivableVehicle::VerySlowUpdate() {}

bool DrivableVehicle::PointOnTheLeft(Vec3 pointPosition) const {
    const Vec3 right = Object().Right();
    return Distance(pointPosition, Position() + right) < Distance(pointPosition, Position() - right);
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) {
    const size_t index = toLeft ? 1 : 0;
    const auto& points = VehiclePoints.EnterFromPositions;
    return index < points.size() && points[index] ? points[index]->Position() : Position();
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask /*blockedLayerMask*/, Ref<SceneObject> /*driver*/, Vec3& offset,
                                          bool /*horizontalCheckOnly*/) {
    offset = Zero;
    return false;
}

bool DrivableVehicle::AddObstacle() {
    return false;
}

void DrivableVehicle::RemoveObstacle() {}

Routine DrivableVehicle::WaterRoutine() {
    co_return;
}

void DrivableVehicle::RaiseGetInto() {}
void DrivableVehicle::RaiseGetOut() {}
void DrivableVehicle::RaiseDrowning() {}

}  // namespace Game::Vehicle
