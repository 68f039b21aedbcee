/*
 * Turns a vehicle's health into a damage grade, and the grade into smoke, dented meshes and fire.
 * A hit goes through HitEntity first, then UpdateSmokeState works out the grade, and the worst
 * grade starts Burn, which feeds further hits back into OnHit. Repair and the event before a
 * return to the pool undo this state. The file also marks colliders for the camera to ignore and
 * stretches the body's collider over the wheels.
 */
#include "vehicles/status/VehicleStatus.h"

#include <cmath>

#include "camera/collision/IgnoreCollision.h"
#include "foundation/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/registry/EntityManager.h"
#include "npc/status/BodyPartDamageReciever.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/Collider.h"
#include "player/body/Player.h"
#include "player/interactions/PlayerInteractionsManager.h"
#include "player/manager/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/controller/VehicleController.h"
#include "vehicles/status/VehicleDamageModels.h"
#include "weapons/effects/VisualEffectsManager.h"
#include "weapons/explosions/Explosion.h"

namespace Game::Vehicle {
namespace {

// Taken from the end of the table, so the grade that sets a vehicle alight is whichever one stands
// last there.
constexpr std::string_view CriticalGrade = VehicleStatus::DamageGradeThresholds.back().Name;

}  // namespace

void VehicleStatus::Describe(Fields<VehicleStatus>& fields) {
    fields.Extends<HitEntity>();
    fields.Add("IsArmored", &VehicleStatus::IsArmored);
    fields.Add("AdditionalColliders", &VehicleStatus::AdditionalColliders);
    fields.Add("DestroyReplace", &VehicleStatus::DestroyReplace);
    fields.Add("DestroyOffset", &VehicleStatus::DestroyOffset);
    fields.Add("Explosion", &VehicleStatus::Explosion);
    fields.Add("EngineFireVisualEffect", &VehicleStatus::EngineFireVisualEffect);
    fields.Add("EngineFirePoint", &VehicleStatus::EngineFirePoint);
    fields.Add("ReplacementDestroyTime", &VehicleStatus::ReplacementDestroyTime);
    fields.Add("CoverWheelsHeightFactor", &VehicleStatus::CoverWheelsHeightFactor);
    fields.Watch("currentDamageGrade", &VehicleStatus::currentDamageGrade);
    fields.Watch("burned", &VehicleStatus::burned);
    fields.Watch("destroyedObject", &VehicleStatus::destroyedObject);
    fields.Method("TestCoverWheels", &VehicleStatus::TestCoverWheels);
}

// The place and scale noted here are the base from which ChangeColliderSize works, so they have to
// be read before it first runs.
void VehicleStatus::OnCreated() {
    if (!MainCollider) MainCollider = Get<Collider>();
    originalLocalScale = Object().LocalScale();
    originalCenter = Object().LocalPosition();
    yLocalScaleAxis = Object().Up();
}

// False leaves health as it stands; only a call with true fills it up to the maximum.
void VehicleStatus::OnStart() {
    Initialization(false);
}

// The root is looked up once and then kept. Without a DrivableVehicle above it, rootObject stays
// empty, and the methods that need it return early or skip that part.
void VehicleStatus::OnEnabled() {
    if (!rootObject) {
        rootDrivableVehicle = GetInParents<DrivableVehicle>();
        if (rootDrivableVehicle) rootObject = rootDrivableVehicle->Object();
    }
    if (!rootObject) return;
    // The vehicle comes out of its pool as good as new, whatever it went home as.
    PoolManager::Instance()->AddBeforeReturnEvent(rootObject, [self = Ref<VehicleStatus>(*this)](SceneObject&) {
        // The event is held by the pool and may outlast this component, hence the check.
        if (!self) return;
        self->Dead = false;
        self->burned = false;
        self->Health->Setup();
        EntityManager::Instance()->Register(*self);
        self->UpdateSmokeState();
    });
}

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) {
        Health->Current = Health->Max;
        UpdateSmokeState();
    }
    if (!EngineFirePoint) EngineFirePoint = Object();
    Dead = false;
}

float VehicleStatus::HealthProcent() const {
    // Keeps a maximum of zero out of the division below.
    if (Health->Max <= 0) return 0;
    // Tenths, a tie going to the even one (the default rounding): 75 of 100 is 0.8, 65 of 100 is 0.6.
    return std::nearbyint(Health->Current * 10 / Health->Max) / 10;
}

// The first threshold passed wins, so the table must run from best to worst. The comparison is
// strict: 72 of 100 arrives here as 0.7, which is not above 0.7, and so gives "Damage/Low", while
// 0.8 gives "None".
std::string_view VehicleStatus::CalculateSmokeState(float currentHpProcent) const {
    for (const DamageGrade& grade : DamageGradeThresholds) {
        if (grade.Threshold < currentHpProcent) return grade.Name;
    }
    return currentDamageGrade;
}

// The new grade is stored before anything is shown, because ShowHarm reads it from the field.
void VehicleStatus::UpdateSmokeState() {
    currentDamageGrade = CalculateSmokeState(HealthProcent());
    const Ref<Effects::VisualEffectsManager> effects = Effects::VisualEffectsManager::Instance();
    if (effects && EngineFirePoint)
        effects->PlayPhasedEffect(EngineFireVisualEffect, *EngineFirePoint, currentDamageGrade);
    ShowHarm();
}

void VehicleStatus::ShowHarm() const {
    if (!rootObject) return;
    for (const Ref<VehicleDamageModels>& part : rootObject->GetAllInChildren<VehicleDamageModels>())
        part->ShowGrade(currentDamageGrade);
}

Ref<Enemy::DriverStatus> VehicleStatus::GetVehicleDriver() {
    return rootDrivableVehicle ? rootDrivableVehicle->CurrentDriver : nullptr;
}

// A collider without a status of its own is tried as a body part, whose RerouteEntity may lead to
// the vehicle. The result is null when neither leads to one or when nobody drives it.
Ref<HitEntity> VehicleStatus::DriverOf(const SceneObject& collider) {
    Ref<VehicleStatus> status = collider.Get<VehicleStatus>();
    if (const Ref<Enemy::BodyPartDamageReciever> part =
            status ? nullptr : collider.Get<Enemy::BodyPartDamageReciever>())
        status = part->RerouteEntity.As<VehicleStatus>();
    return status ? Ref<HitEntity>(status->GetVehicleDriver()) : nullptr;
}

void VehicleStatus::OnHit(const Hit& hit) {
    const Ref<Character::PlayerInteractionsManager> interactions = Character::PlayerInteractionsManager::Instance();
    // The last vehicle alone does not tell that he is still in it, so inVehicle is asked as well.
    const bool playersOwn = interactions && interactions->inVehicle && rootDrivableVehicle &&
                            interactions->LastDrivableVehicle == rootDrivableVehicle;
    if (playersOwn) {
        // What happens to his own vehicle is no crime of his; a robot in car form shows no smoke.
        HitEntity::OnHit(hit);
        const Ref<Character::Player> player = PlayerManager::Instance()->Player();
        if (player && player->IsTransformer) return;
        UpdateSmokeState();
        if (currentDamageGrade == CriticalGrade) IgniteCar();
        return;
    }
    // For any other vehicle the hit is copied so that its critical mark can be taken off; the
    // hero's own takes the hit as it came.
    Hit plain = hit;
    plain.IsCritical = false;
    HitEntity::OnHit(plain);
    UpdateSmokeState();
    if (currentDamageGrade == CriticalGrade) IgniteCar();
    if (hit.Owner && hit.Owner.As<Character::Player>()) WorsenRelations();
}

// Attacking an empty vehicle offends no one, as there is no driver to answer for.
void VehicleStatus::WorsenRelations() {
    const Ref<Enemy::DriverStatus> driver = GetVehicleDriver();
    if (!driver) return;
    if (const Ref<FactionsManager> factions = FactionsManager::Instance()) factions->PlayerAttackHuman(*driver);
}

void VehicleStatus::IgniteCar() {
    if (!Object().IsActive() || burned) return;
    // Set before Burn starts, because the hits of Burn come back through OnHit to this method
    // while the grade is critical. Without it each of them would start another fire.
    burned = true;
    if (const Ref<VehicleController> controller = AttachedController()) controller->DisableEngine();
    Run(Burn());
}

Routine VehicleStatus::Burn() {
    // Ends with a repair or with the trip home; on a wreck that has died, hits change nothing.
    while (true) {
        // The hit comes before the wait, so the first loss does not take a period to arrive. It
        // names no owner, so the fire itself is not counted as an attack by the player.
        OnHit({.Type = DamageType::Instant,
               .Damage = BurnDamage,
               .Position = Position(),
               .Vector = Object().Up(),
               .DefenceReduction = 0,
               .IsCritical = false});
        co_await Seconds(BurnPeriod);
    }
}

Ref<VehicleController> VehicleStatus::AttachedController() const {
    return rootObject ? rootObject->GetInChildren<VehicleController>() : nullptr;
}

// Health stays between 0 and the maximum: 90 of 100 repaired by 30 gives 100. Any repair puts a
// fire out, whatever grade is left, but the next hit that finds the grade critical lights it
// again.
void VehicleStatus::Repair(float amount) {
    Health->Setup(std::clamp(Health->Current + amount, 0.f, Health->Max), Health->Max);
    UpdateSmokeState();
    if (!burned) return;
    if (const Ref<VehicleController> controller = AttachedController()) controller->EnableEngine();
    // Burn has no end of its own, so it is stopped from here; clearing burned then lets IgniteCar
    // work again.
    StopRoutines();
    burned = false;
}

// Each marker added is kept in ignoreCollisionsInstance, the list by which
// RemoveCameraIgnoreCollision finds it. The return to the pool removes them too, so that a vehicle
// does not carry them into its next use.
void VehicleStatus::SetCameraIgnoreCollision() {
    const auto mark = [this](SceneObject& object) {
        ignoreCollisionsInstance.push_back(object.Add<Character::IgnoreCollision>());
    };
    mark(Object());
    for (const Ref<Collider>& collider : AdditionalColliders) {
        if (collider) mark(collider->Object());
    }
    if (rootObject) {
        PoolManager::Instance()->AddBeforeReturnEvent(rootObject, [self = Ref<VehicleStatus>(*this)](SceneObject&) {
            if (self) self->RemoveCameraIgnoreCollision();
        });
    }
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const Ref<Character::IgnoreCollision>& marker : ignoreCollisionsInstance) {
        // A marker may have gone already with its object.
        if (marker) marker->Destroy();
    }
    ignoreCollisionsInstance.clear();
}

void VehicleStatus::ChangeColliderSize(bool coverWheels) {
    if (CoverWheelsHeightFactor == 1) return;
    const float factor = CoverWheelsHeightFactor;
    if (coverWheels) {
        Object().SetLocalPosition(originalCenter - Up * std::abs(factor));
        Object().SetLocalScale(originalLocalScale + yLocalScaleAxis * factor);
    } else {
        Object().SetLocalPosition(originalCenter);
        Object().SetLocalScale(originalLocalScale);
    }
}

// Works as a switch: a collider at its original place is stretched, and one that has been moved is
// put back.
void VehicleStatus::TestCoverWheels() {
    if (originalLocalScale == Zero || originalCenter == Zero) {
        originalLocalScale = Object().LocalScale();
        originalCenter = Object().LocalPosition();
        yLocalScaleAxis = Object().Up();
    }
    ChangeColliderSize(Object().LocalPosition() == originalCenter);
}

void VehicleStatus::OnDie() {
    OnDieAction(false);
}

}  // namespace Game::Vehicle
