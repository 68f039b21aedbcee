/*
 * Shows and sounds what the car does to the road and to obstacles. BrakeEffect follows isBraking
 * and speed, so OnPhysicsStep sets both before calling it, while Particles borrows sparks from the
 * pool and hands them back after SparksLifetime.
 */
#include "vehicles/car/CarController.h"
#include "foundation/pool/PoolManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"
#include "vehicles/details/CarSpecific.h"

namespace Game::Vehicle {

void CarController::BrakeEffect() {
    if (!carSpecific || carSpecific->Taillights.empty()) return;
    if (BrakeAudioSource && BrakeAudioSource->IsPlaying() != isBraking) {
        // The squeal starts only above the first gear step, but once playing it lasts below that
        // until the brake is let go.
        if (std::abs(speed) > speedToNextGear && isBraking) {
            BrakeAudioSource->Play();
        } else {
            BrakeAudioSource->Stop();
        }
    }
    if (BrakeAudioSource && !OnGround()) BrakeAudioSource->Stop();
    const Ref<SceneObject> first = carSpecific->Taillights.front();
    if (first && first->IsActiveSelf() != isBraking) {
        for (const Ref<SceneObject>& light : carSpecific->Taillights)
            if (light) light->SetActive(isBraking);
    }
}

void CarController::Particles(const Contact& contact) {
    if (!ScratchParticles) return;
    const Vec3 n = contact.Normal;
    const Vec3 v = contact.RelativeVelocity;
    // The part of v along the surface: n (0,1,0) and v (3,-4,0) give (3,0,0), so a slide of 3 at a
    // cosine of 0.6.
    const Vec3 along = Cross(Cross(n, v), n);
    if (LengthSquared(along) < 1e-8f || LengthSquared(v) < 1e-8f) return;
    const Vec3 t = Normalized(along);
    // Sparks fly only from a scrape that slides along the surface fast enough.
    if (std::abs(Dot(t, v)) <= minScratchVelocity || Dot(t, Normalized(v)) <= normalizedImpactAngle) return;
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> sparks = pool.GetFromPool(ScratchParticles, contact.Point, LookRotation(t + v));
    pool.ReturnToPoolWithDelay(sparks, SparksLifetime);
}

}  // namespace Game::Vehicle
