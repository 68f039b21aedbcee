#include "player/kick/SuperKick.h"

#include "camera/controls/Controls.h"
#include "city/audio/PointSoundManager.h"
#include "city/props/PseudoDynamicObject.h"
#include "items/progress/StatsManager.h"
#include "npc/ragdoll/RagdollDamageReciever.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/root/BaseNPC.h"
#include "npc/status/BodyPartDamageReciever.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Wheel.h"
#include "player/body/Player.h"
#include "player/locomotion/AnimationController.h"
#include "vehicles/DrivableVehicle.h"

namespace Game::Character {
namespace {

using namespace Enemy;

constexpr float Cooldown = 3;  // s
constexpr float LyingBodyDamage = 1000;
constexpr float PushHeight = 1;  // m above the kick's object
// The marker bobs, which tells it from anything that belongs to the street.
constexpr float MarkerBob = 0.07f;     // m
constexpr float MarkerBobRate = 1.4f;  // a second
constexpr float RingLift = 0.03f;      // m off the ground, which would hide it
constexpr float SmallestRing = 0.5f;   // m across
constexpr AnimatorParameter DoAbility = "DoAbility";

PerEngine<bool> isInKickState;

void Sound(const Component& kicker, TypeOfSound type) {
    PointSoundManager::Instance()->PlaySoundAtPoint(kicker.Position(), type);
}

}  // namespace

void SuperKick::Describe(Fields<SuperKick>& fields) {
    fields.Add("SuperKickButton", &SuperKick::SuperKickButton);
    fields.Add("TimeOffsetForAnimation", &SuperKick::TimeOffsetForAnimation);
    fields.Add("kickDamage", &SuperKick::kickDamage);
    fields.Add("HorizontalPushForce", &SuperKick::HorizontalPushForce);
    fields.Add("VerticalPushForce", &SuperKick::VerticalPushForce);
    fields.Add("IgnoreMass", &SuperKick::IgnoreMass);
    fields.Add("staminaForKick", &SuperKick::staminaForKick);
    fields.Add("multipliers", &SuperKick::multipliers);
    fields.Add("TargetMarker", &SuperKick::TargetMarker);
    fields.Add("TargetRing", &SuperKick::TargetRing);
    fields.Add("MarkerHeight", &SuperKick::MarkerHeight);
    fields.Watch("lastTarget", &SuperKick::lastTarget);
    fields.Watch("isAbleToKick", &SuperKick::isAbleToKick);
    fields.Watch("kickTimer", &SuperKick::kickTimer);
    fields.Watch("kickConditions", &SuperKick::KickConditions);
    fields.Watch("isInKickState", [](SuperKick&) { return IsInKickState(); });
}

bool SuperKick::IsInKickState() {
    return *isInKickState;
}

void SuperKick::OnStart() {
    player = GetInParents<Player>();
    animationController = GetInParents<AnimationController>();
}

void SuperKick::Reset() {
    CancelCall(&SuperKick::Kick);
    lastTarget = nullptr;
    isAbleToKick = *isInKickState = false;
    if (SuperKickButton) SuperKickButton->SetActive(false);
    ShowMarker(false);
}

// Finding a target

void SuperKick::OnTriggerStay(Collider& other) {
    if (isAbleToKick && lastTarget) return;
    // A sensor is nothing to kick: a ragdoll is kicked by its bones and not by the water sensor between them, and a
    // fighter by his body and not by the zone round it that holds the hero's aim.
    if (other.IsTrigger()) return;
    isAbleToKick = true;
    lastTarget = other.Object();
    lastCollider = other;
}

void SuperKick::OnTriggerExit(Collider& other) {
    if (lastTarget == &other.Object()) isAbleToKick = *isInKickState = false;
}

void SuperKick::OnPhysicsStep() {
    kickTimer -= Time::StepLength;
    // One that is switched off never leaves the trigger.
    if (lastTarget && lastTarget->IsActive() && Distance(lastTarget->Position(), player->Position()) <= MaxKickDistance)
        return;
    lastTarget = nullptr;
    isAbleToKick = false;
}

bool SuperKick::KickConditions() const {
    if (!isAbleToKick || !lastTarget || kickTimer >= 0 || !player->IsLive() || player->MoveToCar) return false;
    return animationController->AnimOnGround && !animationController->IsObstacleClimbing() && !player->IsSwiming &&
           Distance(lastTarget->Position(), player->Position()) <= MaxKickDistance &&
           player->stats->stamina->Current >= static_cast<float>(staminaForKick);
}

void SuperKick::OnFrame() {
    const bool canKick = KickConditions();
    if (SuperKickButton) SuperKickButton->SetActive(canKick);
    ShowMarker(canKick);
    if (canKick && Controls::GetButtonDown(SuperKickAxisName)) StartKick();
}

void SuperKick::ShowMarker(bool show) {
    if (TargetMarker) TargetMarker->SetActive(show);
    if (TargetRing) TargetRing->SetActive(show);
    if (!show) return;
    const Bounds bounds = lastCollider && lastTarget == &lastCollider->Object()
                              ? lastCollider->WorldBounds()
                              : Bounds::Around(lastTarget->Position(), Zero);
    if (TargetMarker) {
        const float bob = MarkerBob * std::sin(2 * Pi * MarkerBobRate * Time::Now());
        TargetMarker->SetPosition(WithY(bounds.Center(), bounds.Max.y + MarkerHeight + bob));
    }
    if (TargetRing) {
        TargetRing->SetPosition(WithY(bounds.Center(), bounds.Min.y + RingLift));
        TargetRing->SetLocalScale(Vec3(std::max({bounds.Size().x, bounds.Size().z, SmallestRing})));
    }
}

// Kicking

void SuperKick::StartKick() {
    kickTimer = Cooldown;
    *isInKickState = true;
    animationController->MainAnimator->SetTrigger(DoAbility);
    CallAfter(TimeOffsetForAnimation, &SuperKick::Kick);
    player->stats->stamina->SetAmount(static_cast<float>(-staminaForKick));
}

void SuperKick::Kick() {
    *isInKickState = false;
    const Ref<SceneObject> target = lastTarget;
    if (!target || !target->IsActive()) return;
    if (const auto entity = target->Get<HitEntity>(); entity && entity->DeadByDamage(kickDamage)) {
        entity->KilledByAbillity = WeaponNameList::SuperKick;
    }

    const Ref<BodyPartDamageReciever> limb = target->Get<BodyPartDamageReciever>();
    if (const auto human = target->Get<Human>()) {
        KickHuman(*human);
    } else if (const auto person = limb ? limb->RerouteEntity.As<HumanoidStatusNPC>() : nullptr) {
        KickPerson(*person, WeaponNameList::Ability);
    } else if (const auto carrier = target->Get<HumanoidStatusNPC>()) {
        // The body that carries the limbs, kicked as a whole.
        KickPerson(*carrier, WeaponNameList::SuperKick);
    } else if (const auto part = target->Get<RagdollDamageReciever>()) {
        KickRagdollPart(*part);
    } else if (const auto prop = target->Get<PseudoDynamicObject>()) {
        // Also one that has toppled: it is no ragdoll, and must not fly like one.
        Push(prop->ReplaceOnDynamic(), multipliers.PDO);
        Sound(*this, TypeOfSound::KickObj);
    } else if (const auto body = target->Get<RigidBody>()) {
        KickBody(*body);
    } else if (const auto whole = target->GetInParents<RigidBody>()) {
        KickWhole(*whole);
    }
}

/// A part of something larger, which flies as a whole: a vehicle by the factor of its kind, and a car with its brakes
/// let go, so that it rolls on.
void SuperKick::KickWhole(RigidBody& body) {
    float factor = multipliers.none;
    if (const auto vehicle = body.Get<Vehicle::DrivableVehicle>()) {
        const bool bike = vehicle->GetVehicleType() == Vehicle::VehicleType::Motorbike;
        factor = bike ? multipliers.motorcycle : multipliers.car;
        if (!bike) {
            for (const Ref<Wheel>& wheel : body.GetAllInChildren<Wheel>()) wheel->SetBrakeTorque(0);
        }
    }
    Push(body, factor);
    Sound(*this, TypeOfSound::KickCar);
}

void SuperKick::KickHuman(Human& human) {
    const Ref<SceneObject> ragdoll =
        human.BecomeRagdoll(/*canWakeUp=*/!human.DeadByDamage(kickDamage), /*isDrowning=*/false);
    human.OnHit(BlowOn(human, kickDamage));
    if (const auto body = ragdoll ? ragdoll->GetInChildren<RigidBody>() : nullptr) Push(*body, multipliers.human);
    Sound(*this, TypeOfSound::KickHumen);
}

/// He falls with the health that the blow leaves him, which his ragdoll takes over and gives back when he gets up:
/// so the blow lands first, unless it kills him, and then he falls as a corpse and dies where he lies.
void SuperKick::KickPerson(HumanoidStatusNPC& person, WeaponNameList killMark) {
    if (const Ref<BaseNPC> npc = person.Npc()) npc->LastDesturber = player;
    const bool lethal = person.DeadByDamage(kickDamage);
    if (lethal) person.KilledByAbillity = killMark;
    const float healthLeft = person.Health->Current - kickDamage;
    if (!lethal) person.OnHit(BlowOn(person, kickDamage));
    if (person.Ragdollable) {
        person.ReplaceOnRagdoll(healthLeft);
        const Ref<SceneObject> hips = person.GetRagdollHips();
        if (const Ref<RigidBody> body = hips ? hips->Get<RigidBody>() : nullptr) Push(*body, multipliers.human);
    }
    if (lethal) person.OnHit(BlowOn(person, kickDamage));
    Sound(*this, TypeOfSound::KickHumen);
}

void SuperKick::KickRagdollPart(RagdollDamageReciever& part) {
    if (const auto wakeUper = part.RdStatus ? part.RdStatus->WakeUper() : nullptr)
        wakeUper->SetRagdollWakeUpStatus(false);
    part.OnHit(BlowOn(part, LyingBodyDamage));
    Sound(*this, TypeOfSound::KickHumen);
}

/// A limb stands for its whole ragdoll.
void SuperKick::KickBody(RigidBody& body) {
    for (const Ref<RigidBody>& bone : body.GetAllInParents<RigidBody>()) {
        if (bone->Object().Name() != "hips") continue;
        if (const auto wakeUper = bone->GetInChildren<RagdollWakeUper>())
            wakeUper->DeInitRagdoll(/*mainObjectDead=*/true);
        Sound(*this, TypeOfSound::KickHumen);
        return Push(*bone, multipliers.ragdoll);
    }
    Push(body, multipliers.ragdoll);
}

Hit SuperKick::BlowOn(const HitEntity& victim, float damage) const {
    return {.Type = DamageType::MeleeHit,
            .Owner = player,
            .Damage = damage,
            .Position = victim.Position(),
            .Vector = player->Object().Forward()};
}

void SuperKick::Push(RigidBody& r, float multiplier) {
    const Vec3 push = Object().Forward() * HorizontalPushForce + Object().Up() * VerticalPushForce;
    r.AddForceAt(push * ((IgnoreMass ? r.Mass() : 1) * multiplier), Position() + Up * PushHeight);
    r.AddTorque(-Object().Up());
}

}  // namespace Game::Character
