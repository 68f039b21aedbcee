/*
 * Turns or shifts the camera's object for each kind of shake. The base class sets the clock and
 * fade first, then OnUpdate works out this frame's offset. Spring shakes share one integrator,
 * which each of them has to advance once a frame before it reads the stretch.
 */
#include "camera/shakes/Shakes.h"

#include "camera/shakes/SmoothRandom.h"
#include "camera/utils/Interpolation.h"

namespace Game::Character {

namespace {

constexpr float DeepestDip = 2;      // m
constexpr float HardestImpact = 10;  // m/s

}  // namespace

void NoiseShake::Describe(Fields<NoiseShake>& fields) {
    fields.Extends<CameraEffect>();
    fields.Add("Size", &NoiseShake::Size);
    fields.Add("Speed", &NoiseShake::Speed);
}

void NoiseShake::OnUpdate() {
    Turn(SmoothRandom::GetVector3(Speed) * Faded(Size));
}

void SpringShake::Describe(Fields<SpringShake>& fields) {
    fields.Extends<CameraEffect>();
    fields.Add("Mass", &SpringShake::Mass, Above(0));
    fields.Add("Distance", &SpringShake::Distance);
    fields.Add("Strength", &SpringShake::Strength);
    fields.Add("Damping", &SpringShake::Damping);
}

void SpringShake::OnPlay() {
    stretch = Distance;
    velocity = 0;
}

float SpringShake::AdvanceSpring() {
    // A weight of 0 cancels the caller's shift, and the division by the mass is never reached.
    if (Mass <= 0) return 0;
    // In short steps, because a stiff spring blows up in a long frame.
    const int steps = CeilToInt(Time::Delta() / Time::StepLength);
    // A frame of 0.05 s with a step of 0.02 s is split into 3 parts. A frame of no length gives 0
    // steps, so the spring rests and nothing is divided by 0.
    for (int i = 0; i < steps; ++i) {
        const float seconds = Time::Delta() / static_cast<float>(steps);
        // The velocity goes first and the stretch then uses the new one. This order keeps the
        // swing from gaining energy as it would if both used the old values.
        velocity -= (Strength * stretch + Damping * velocity) / Mass * seconds;
        stretch += velocity * seconds;
    }
    return fadeState == FadeState::Full ? 1 : Faded(stretch);
}

void Fall::Describe(Fields<Fall>& fields) {
    fields.Extends<SpringShake>();
    fields.Add("Force", &Fall::Force);
    fields.Add("ForceFrames", &Fall::ForceFrames);
    fields.Add("ImpactVelocity", &Fall::ImpactVelocity);
}

void Fall::OnPlay() {
    // The base call resets the spring; without it a second landing would start from the stretch
    // left by the first.
    SpringShake::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::OnUpdate() {
    if (frameCounter > 0) {
        // The push counts frames, not seconds: 3 frames of 2 add 6 m/s at any frame rate.
        velocity += Force;
        --frameCounter;
    }
    const float weight = AdvanceSpring();
    // An impact at 5 m/s allows a stretch of 2 * 0.5 = 1 m, and from 10 m/s on it is 2 m. Only the
    // positive side is limited, and the spring itself swings on beyond it.
    const float distanceMax = DeepestDip * Clamp01(ImpactVelocity / HardestImpact);
    view->SetPosition(view->Position() + Down * (std::min(stretch, distanceMax) * weight));
}

void Stomp::OnUpdate() {
    const float weight = AdvanceSpring();
    view->SetPosition(view->Position() + Up * (stretch * weight));
}

void ExplosionCFX::Describe(Fields<ExplosionCFX>& fields) {
    fields.Extends<SpringShake>();
    fields.Add("Position", &ExplosionCFX::position);
    fields.Add("Size", &ExplosionCFX::Size);
    fields.Add("Speed", &ExplosionCFX::Speed);
}

void ExplosionCFX::OnPlay() {
    SpringShake::OnPlay();
    // Taken once per play, so the position has to be set before Play, and the line stays the same
    // while the camera moves.
    towardsBlast = Normalized(position - view->Position());
}

void ExplosionCFX::OnUpdate() {
    const float weight = AdvanceSpring();
    Turn(SmoothRandom::GetVector3(Speed) * Faded(Size));
    view->SetPosition(view->Position() + towardsBlast * (stretch * weight));
}

void FireKick::Describe(Fields<FireKick>& fields) {
    fields.Extends<CameraEffect>();
    fields.Add("KickTime", &FireKick::KickTime);
    fields.Add("KickAngle", &FireKick::KickAngle);
}

void FireKick::OnPlay() {
    KickTime = Clamp(KickTime, 0, Length);
}

void FireKick::OnUpdate() {
    float angle = 0;
    // The test also keeps a KickTime of 0 away from the division. With a length of 1, a KickTime
    // of 0.25 and a KickAngle of 4, the angle is back to 2 degrees at 0.625 s. At the full length
    // neither branch runs and the angle is 0, which takes back the last of the kick.
    if (timeout < KickTime) {
        angle = Interpolation::LerpS2(0.f, KickAngle, timeout / KickTime);
    } else if (timeout < Length) {
        angle = Interpolation::LerpS(KickAngle, 0.f, InverseLerp(KickTime, Length, timeout));
    }
    Turn({-angle, 0, 0});
}

void HeadShake::Describe(Fields<HeadShake>& fields) {
    fields.Extends<CameraEffect>();
    fields.Add("Angle", &HeadShake::Angle);
    fields.Add("Speed", &HeadShake::Speed);
}

void HeadShake::OnPlay() {
    origPos = view->Position();
}

void HeadShake::OnUpdate() {
    // At a Speed of 10 a full swing takes 2 pi / 10, about 0.63 s.
    Turn(eulerAxis * (Faded(Angle) * std::sin(timeout * Speed)));
    // Until the fade-out the camera stays where it was at Play; then it glides to the pose it has
    // been given, so it does not jump when the effect ends.
    view->SetPosition(Interpolation::LerpS2(origPos, view->Position(), fadeOutNormalized));
}

}  // namespace Game::Character
