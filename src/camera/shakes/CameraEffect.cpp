/*
 * Runs a shake from start to end and leaves its motion to the subclasses. Init has to have set the
 * view before the first PostUpdate, which moves the clock, works out the fades, calls OnUpdate and
 * at the end plays the effect again or stops it. Subclasses read that clock and fade state and
 * shift the view through Faded and Turn.
 */
#include "camera/shakes/CameraEffect.h"

#include "camera/CameraManager.h"
#include "camera/shakes/EffectManager.h"
#include "camera/utils/Interpolation.h"
#include "platform/render/Camera.h"

namespace Game::Character {

void CameraEffect::Describe(Fields<CameraEffect>& fields) {
    fields.Add("Loop", &CameraEffect::Loop);
    fields.Add("Length", &CameraEffect::Length);
    fields.Add("FadeIn", &CameraEffect::FadeIn);
    fields.Add("FadeOut", &CameraEffect::FadeOut);
    fields.Watch("playing", &CameraEffect::playing);
    fields.Method("Play", &CameraEffect::Play);
    fields.Method("Stop", &CameraEffect::Stop);
}

void CameraEffect::OnStart() {
    if (const Ref<EffectManager> manager = EffectManager::Instance()) manager->Adopt(*this);
}

void CameraEffect::Init() {
    playing = false;
    view = &CameraManager::Instance()->ViewCamera->Object();
}

void CameraEffect::Play() {
    if (Length <= 0) return Stop();
    timeout = 0;
    // The fields themselves are cut to the length, so a shortened fade stays short in later plays.
    FadeIn = Clamp(FadeIn, 0, Length);
    FadeOut = Clamp(FadeOut, 0, Length);
    playing = true;
    diff = Zero;
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Delete() {
    EffectManager::Instance()->Delete(this);
}

void CameraEffect::PostUpdate() {
    const bool over = timeout + Time::Delta() > Length;
    timeout = over ? Length : timeout + Time::Delta();
    fadeInNormalized = InverseLerp(0, FadeIn, timeout);
    fadeOutNormalized = InverseLerp(Length - FadeOut, Length, timeout);
    // Where the two fades overlap, the fade-out wins. With a length of 1 and a FadeOut of 0.5, a
    // timeout of 0.75 gives a fadeOutNormalized of 0.5.
    fadeState = fadeOutNormalized > 0 ? FadeState::FadeOut : timeout < FadeIn ? FadeState::FadeIn : FadeState::Full;

    // Before a restart, which forgets the last turn instead of taking it back.
    OnUpdate();
    if (over) Loop ? Play() : Stop();
}

float CameraEffect::Faded(float value) const {
    // LerpS3 swaps its ends and the 1 - swaps them back, so the result still climbs from 0 to the
    // value.
    if (fadeState == FadeState::FadeIn) return Interpolation::LerpS3(0.f, value, 1 - fadeInNormalized);
    if (fadeState == FadeState::FadeOut) return Interpolation::LerpS2(value, 0.f, fadeOutNormalized);
    return value;
}

void CameraEffect::Turn(Vec3 offset) {
    // Only the change is added: after 2 degrees of pitch, an offset of 3 turns the view by 1 more.
    view->SetEuler(view->Euler() - diff + offset);
    diff = offset;
}

}  // namespace Game::Character
