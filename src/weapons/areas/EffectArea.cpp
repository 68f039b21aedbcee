/*
 * Switches a trigger on and off and keeps the list of colliders inside it. Activate enables the
 * trigger, looks up what is already in its volume and plays the visual effect; from then on enter
 * and exit events keep the list up to date, until Deactivate undoes all this. A permanent area
 * follows its being enabled and disabled, while a timed one is started by a call of Activate and
 * ended by the clock in OnPhysicsStep.
 */
#include "weapons/areas/EffectArea.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "player/entity/HitEntity.h"
#include "weapons/effects/VisualEffectsManager.h"

namespace Game::Weapons {
namespace {

constexpr float ShortestDuration = 0.001f;  ///< s
constexpr float ShapelessRadius = 1;        ///< m that are searched when the trigger has no simple shape

}  // namespace

void EffectArea::Describe(Fields<EffectArea>& fields) {
    fields.Add("DebugLog", &EffectArea::DebugLog);
    fields.Add("TriggerCollider", &EffectArea::TriggerCollider);
    fields.Add("EffectDuration", &EffectArea::EffectDuration, AtLeast(0));
    fields.Add("AffectedLayers", &EffectArea::AffectedLayers);
    fields.Add("VisualEffect", &EffectArea::VisualEffect);
    fields.Add("ignoreColliders", &EffectArea::ignoreColliders);
    fields.Watch("effectIsActive", &EffectArea::effectIsActive);
    fields.Method("Activate", static_cast<void (EffectArea::*)()>(&EffectArea::Activate));
    fields.Method("ActivateFor", static_cast<void (EffectArea::*)(HitEntity&)>(&EffectArea::Activate));
    fields.Method("Deactivate", &EffectArea::Deactivate);
}

void EffectArea::OnCreated() {
    if (!TriggerCollider) TriggerCollider = Require<Collider>();
    TriggerCollider->SetTrigger(true);
    // Off until Activate, so that an idle area has no visitors to follow.
    TriggerCollider->SetEnabled(false);
}

bool EffectArea::IsPermanent() const {
    // Any duration under a millisecond counts as 0: 0.0005 s means permanent, not a very short
    // effect.
    return EffectDuration < ShortestDuration;
}

void EffectArea::OnEnabled() {
    if (IsPermanent()) Activate();
}

void EffectArea::OnDisabled() {
    if (IsPermanent()) Deactivate();
}

void EffectArea::OnPhysicsStep() {
    if (effectIsActive && !IsPermanent() && Time::HasReached(Time::ExactNow(), activationTime + EffectDuration)) {
        Deactivate();
    }
}

void EffectArea::Activate() {
    // An area that is already active keeps its first end time: activated at 10 s for 5 s and again
    // at 12 s, it still ends at 15 s.
    if (std::exchange(effectIsActive, true)) return;
    activationTime = Time::ExactNow();
    if (TriggerCollider) TriggerCollider->SetEnabled(true);
    // A collider that is found here and also reported by OnTriggerEnter is listed once, since
    // Visitors ignores duplicates. This comes before StartEffect, which reads the list.
    for (const Ref<Collider>& collider : CheckTrigger()) Track(*collider);
    StartEffect();
    if (const auto effects = Effects::VisualEffectsManager::Instance()) {
        effects->PlayParentedEffect(VisualEffect, Object());
    }
}

void EffectArea::Activate(HitEntity& initiator) {
    // Set even if the area is already active, so what it does from then on is done in the new
    // initiator's name.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Deactivate() {
    if (!std::exchange(effectIsActive, false)) return;
    if (TriggerCollider) TriggerCollider->SetEnabled(false);
    affectedColliders.Clear();
    if (const auto effects = Effects::VisualEffectsManager::IfAny()) {
        effects->StopParentedEffect(VisualEffect, Object());
    }
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (const Ref<Collider>& collider : affectedColliders.Present()) Log::Info("{}", collider->Object().Name());
}

void EffectArea::OnTriggerEnter(Collider& other) {
    if (effectIsActive && AffectedLayers.Contains(other.Object().Layer())) Track(other);
}

void EffectArea::OnTriggerExit(Collider& other) {
    affectedColliders.Remove(other);
}

void EffectArea::Track(Collider& collider) {
    // The ignore list is consulted only on entry, so a collider that is already listed stays so
    // when SetIgnorable names it later.
    if (!std::ranges::count(ignoreColliders, Ref(&collider))) affectedColliders.Add(collider);
}

std::vector<Ref<Collider>> EffectArea::CheckTrigger() const {
    std::vector<Ref<Collider>> found;
    if (const auto sphere = TriggerCollider.As<SphereCollider>()) {
        Physics::OverlapSphere(found, Position() + sphere->Center(), sphere->Radius(), AffectedLayers);
    } else if (const auto box = TriggerCollider.As<BoxCollider>()) {
        // Not its world bounds: those of a turned box reach things that the trigger would never see leave.
        const Vec3 halfSize = box->Size() * glm::abs(box->Object().WorldScale()) / 2.f;
        // The box is given by its half extents: a size of 2 at a world scale of 3 reaches 3 to
        // each side.
        Physics::OverlapBox(found, Position() + box->Center(), halfSize, box->Rotation(), AffectedLayers);
    } else if (const auto capsule = TriggerCollider.As<CapsuleCollider>()) {
        const Vec3 center = Position() + capsule->Center();
        Vec3 half = Zero;
        // The capsule is given by the centres of its two end spheres: with a height of 2 and a
        // radius of 0.5 they lie 0.5 from the middle, which puts the tips at 1. The axis doubles
        // as an index into the vector, so its values must count in the order of the components.
        half[static_cast<int>(capsule->Axis())] = capsule->Height() / 2 - capsule->Radius();
        Physics::OverlapCapsule(found, center + half, center - half, capsule->Radius(), AffectedLayers);
    } else {
        Physics::OverlapSphere(found, Position(), ShapelessRadius, AffectedLayers);
    }
    return found;
}

}  // namespace Game::Weapons
