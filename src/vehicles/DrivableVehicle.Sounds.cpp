/*
 * Picks one sound for a contact from the layer that was hit and the speed along the normal, plays
 * it at the contact point, and lets the controller show particles for crashes.
 */
#include "vehicles/DrivableVehicle.h"
#include "city/audio/PointSoundManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "player/body/Player.h"
#include "vehicles/controller/VehicleController.h"

namespace Game::Vehicle {

namespace {

constexpr float SmallObjectMass = 5;  ///< kg below which a small object knocked over sounds like a person
constexpr float QuietestHit = 1;      ///< m/s

}  // namespace

void DrivableVehicle::PlayImpactSound(const Contact& contact, float relativeSpeed) {
    const SceneObject& other = contact.Other->Object();
    const int layer = other.Layer();
    // The speed is signed, so a negative one stays silent however large it is: -20 m/s is below
    // the 1 m/s of QuietestHit.
    if (contact.Points.empty() || relativeSpeed < QuietestHit || layer == terrainLayerNumber) return;

    TypeOfSound sound = TypeOfSound::None;
    bool crash = false;  ///< a crash of metal, which may be strong and may spark
    if (layer == chatacterLayerNumber && relativeSpeed > HardHitSpeed) {
        const Ref<Player> hero = other.Tag() == "Player" ? other.Get<Player>() : nullptr;
        sound = hero && hero->IsTransformer ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman;
    } else if (layer == staticObjectLayerNumber || layer == complexStaticObjectLayerNumber) {
        sound = TypeOfSound::CarHit;
        crash = true;
    } else if (layer == bigDynamicLayerNumber && relativeSpeed > HardHitSpeed) {
        sound = TypeOfSound::CarHitCar;
        crash = true;
    } else if (layer == defaultLayerNumber) {
        sound = TypeOfSound::CarHit;
        crash = true;
    } else if (layer == smallDynamicLayerNumber && relativeSpeed > LightHitSpeed) {
        // An object with a body is no crash here: a light one sounds like a person, a heavy one
        // stays silent.
        if (const Ref<RigidBody> body = contact.Other->Body()) {
            // The timer starts at 1 and OnPhysicsStep takes off 2 a second, so after one such
            // sound the next must wait about half a second.
            if (body->Mass() < SmallObjectMass && hitTimer < 0) {
                hitTimer = 1;
                sound = TypeOfSound::CarHitHuman;
            }
        } else {
            sound = TypeOfSound::CarHit;
            crash = true;
        }
    }
    if (sound == TypeOfSound::None) return;
    // Strength is judged last, for a crash on any layer; a person hit just as fast keeps the sound
    // chosen above.
    if (crash && relativeSpeed >= StrongHitSpeed) sound = TypeOfSound::StrongCarHit;
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(contact.Point, sound);
    if (crash && controller) controller->Particles(contact);
}

}  // namespace Game::Vehicle
