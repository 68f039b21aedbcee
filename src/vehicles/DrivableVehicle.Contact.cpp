/*
 * Turns the start of a contact into sound, damage and, last, OnCollisionSpecific. The sound is
 * tried first, at any speed; a contact slower than SpeedForImpact along the normal ends there.
 */
#include "vehicles/DrivableVehicle.h"
#include "npc/status/DriverStatus.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "vehicles/status/VehicleStatus.h"

namespace Game::Vehicle {

namespace {

// The status may sit below or above the object that was hit. The search goes down first; null
// means there is nothing to damage.
Ref<VehicleStatus> StatusOf(const SceneObject& other) {
    if (const Ref<VehicleStatus> below = other.GetInChildren<VehicleStatus>()) return below;
    return other.GetInParents<VehicleStatus>();
}

}  // namespace

void DrivableVehicle::OnContactEnter(const Contact& contact) {
    // Signed, as the sound wants it; the damage takes its size.
    const float relativeSpeed = Dot(contact.RelativeVelocity, contact.Normal);
    PlayImpactSound(contact, relativeSpeed);
    const float impact = std::abs(relativeSpeed);
    if (impact < SpeedForImpact) return;

    const SceneObject& other = contact.Other->Object();
    const int layer = other.Layer();
    // Grows in line with the speed along the normal: 10 m/s at a DamagePerSpeed of 3 deals 30,
    // while a glancing slide deals little.
    const float damage = impact * DamagePerSpeed;
    if (layer == bigDynamicLayerNumber) {
        if (const Ref<VehicleStatus> struck = StatusOf(other)) {
            struck->OnHit({.Type = DamageType::Collision,
                           .Owner = CurrentDriver,
                           .Damage = damage,
                           .Position = contact.Point,
                           .Vector = Normalized(contact.Point - Position())});
        }
    }
    const bool isStill =
        layer == complexStaticObjectLayerNumber || layer == staticObjectLayerNumber || layer == terrainLayerNumber;
    // The struck vehicle is hurt whatever DamagingFromCollision says; the flag only governs harm
    // to this one, from layers that stand still.
    if (DamagingFromCollision && isStill) {
        if (const Ref<VehicleStatus> status = GetVehicleStatus()) {
            status->OnHit({.Type = DamageType::Collision,
                           .Owner = CurrentDriver,
                           .Damage = damage,
                           .Position = contact.Point,
                           .Vector = Normalized(contact.Normal)});
        }
    }
    OnCollisionSpecific(contact);
}

}  // namespace Game::Vehicle
