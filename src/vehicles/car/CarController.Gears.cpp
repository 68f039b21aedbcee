/*
 * Picks the gear from the speed and makes the engine sound match it. ShiftGears runs first in each
 * physics step: it sets currGear, which chooses the clip and pitch range, and gearEffect, which
 * scales the pull. reducePitch carries over between steps and marks an engine that has fallen
 * toward idle and must catch up smoothly.
 */
#include "vehicles/car/CarController.h"
#include "platform/audio/AudioSource.h"
#include "vehicles/details/CarSpecific.h"
#include "vehicles/details/VehicleSound.h"

namespace Game::Vehicle {

namespace {

constexpr float QuietThrottle = 0.1f;  ///< below it the engine falls back toward idle
constexpr float PitchEasing = 5;       ///< per second
constexpr float PitchReached = 0.01f;

}  // namespace

void CarController::ShiftGears(float throttle) {
    const float n = speedToNextGear;
    const float s = speed;
    int& g = currGear;
    shiftGearTimer -= Time::StepLength;
    // Leaving here also holds gearEffect where it is, so after a shift up the pull stays weak
    // until the timer runs out.
    if (shiftGearTimer > 0 || std::abs(throttle) < MinShiftThrottle || std::abs(s) < MinShiftSpeed || n <= 0) return;

    // Only sets how fast gearEffect climbs back to 1; it is taken from the gear before this step's
    // shift.
    float k = 1 - 0.5f * (static_cast<float>(g) / GearsCount + (s - n * (g - 1)) / n);
    if (s <= 0 && g != 0) {
        g = 0;
        shiftGearTimer = shiftGearTimeOut;
        k = 1;
    }
    // From gear g it shifts up above n × max(g, 1), so the first two gears share their threshold.
    if (s > n && g <= GearsCount - 1 && s > n * g) {
        ++g;
        gearEffect = 0.5f;
        shiftGearTimer = shiftGearTimeOut;
    } else if (g >= 2 && s + n / 2 < n * (g - 1)) {
        // Half a step of slack stops hunting: with n = 20, third gear comes in above 40 and is
        // left only below 30.
        --g;
        shiftGearTimer = shiftGearTimeOut;
    }
    gearEffect += (1 - gearEffect) * Clamp01(std::abs(k) * Time::StepLength);
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!MainRigidbody || !EngineAudioSource) return;
    const float step = Time::StepLength;
    const float o = carSpecific ? carSpecific->PitchOffset : 0;
    const float n = speedToNextGear > 0 ? speedToNextGear : 1;
    // A smoothed speed, so that the pitch does not jump with every jolt.
    averageSpeed += (speed - averageSpeed) * Clamp01(step);

    float low, high, target;
    if (currGear <= 1) {
        low = o + 0.4f;
        high = o + 1.5f;
        target = low + (std::abs(averageSpeed) / n + o) * low;
    } else {
        low = o + 0.45f;
        high = o + 2;
        target = o + averageSpeed / (n * currGear);
    }

    bool catchingUp = false;
    if (std::abs(throttle) < QuietThrottle) {
        reducePitch = true;
    } else {
        ProceedEngineSound(currGear);
        catchingUp = reducePitch;
    }

    float& pitch = EngineAudioSource->Pitch;
    const float easing = Clamp01(PitchEasing * step);
    if (isBraking) {
        reducePitch = true;
        pitch += (low - pitch) * easing;
    } else if (catchingUp) {
        // After idling, the pitch eases up to the target; only within PitchReached of it does it
        // follow the target directly.
        pitch = Clamp(pitch + (target - pitch) * easing, low, high);
        if (std::abs(pitch - target) <= PitchReached) reducePitch = false;
    } else if (reducePitch) {
        pitch += (low - pitch) * easing;
    } else if (OnGround()) {
        pitch = Clamp(target, low, high);
    } else {
        pitch += (high / 2 - pitch) * Clamp01(high * step);
    }
}

void CarController::ProceedEngineSound(int id) {
    if (!EngineAudioSource || !vehicleSound || vehicleSound->EngineSounds.empty()) return;
    const auto& clips = vehicleSound->EngineSounds;
    // Gears beyond the last clip keep using it: with three clips, gear 4 plays clip 2.
    const Asset<AudioClip>& clip = clips[Clamp(id, 0, static_cast<int>(clips.size()) - 1)];
    if (!(EngineAudioSource->Clip == clip)) {
        PlayGearShift();
        EngineAudioSource->Clip = clip;
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

}  // namespace Game::Vehicle
