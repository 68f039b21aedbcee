/*
 * Brings particles into being. While the system is emitting, EmitDue measures how far the object
 * has moved, lets off the bursts that the round has reached, then spawns what Rate and
 * RatePerMetre owe. Bursts go through the public Emit, and both ways end in Spawn, which keeps
 * paths in step with particles.
 */
#include "platform/render/effects/ParticleSystem.h"

namespace Platform {
namespace {

constexpr float ShortestLife = 1e-3f;  ///< s
/// m in one frame. An object that has come farther was put there, and leaves no particles along the way.
constexpr float LongestStride = 20;

}  // namespace

void ParticleSystem::Emit(int count) {
    // EmitDue keeps this up to date only while emitting, so an old velocity must not be handed on.
    if (!emitting) emitterVelocity = Zero;
    while (count-- > 0 && Spawn()) {
    }
    Wake();
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec3 position = Position();
    Vec3 stride = position - std::exchange(lastPosition, position).value_or(position);
    if (Length(stride) > LongestStride) stride = Zero;
    emitterVelocity = stride / seconds;

    const float from = std::exchange(roundTime, roundTime + seconds);
    if (roundTime <= 0) return;
    // Has to come before emitting changes below, or Emit would take the velocity away from the
    // last bursts.
    EmitBursts(from, roundTime);
    const float active = (Loop ? roundTime : std::min(roundTime, Duration)) - std::max(from, 0.f);
    if (roundTime >= Duration) {
        emitting = Loop;
        roundTime = Repeat(roundTime, Duration);
        if (Loop) EmitBursts(0, roundTime);
    }

    // Each starts at its own moment of the frame, so that a fast emitter leaves an even stream and not clumps.
    const float due = Rate * active + RatePerMetre * Length(stride);
    for (owed += due; owed >= 1; --owed) {
        // With 0.3 left over and 2 due, owed is 2.3: the particles start 0.65 and 0.15 of a frame
        // ago, and 0.3 is carried on.
        const float ago = Clamp01((owed - 1) / due);
        Particle* particle = Spawn(InWorldSpace ? -stride * ago : Zero);
        if (!particle) {
            // A full system forgets its debt, so no clump follows once there is room.
            owed = 0;
            return;
        }
        Move(*particle, ago * seconds);
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : Bursts) {
        // The end is left out, so that a burst on the border of two frames goes off once.
        if (burst.Time >= from && burst.Time < to) Emit(RoundToInt(burst.Count.Pick(chance)));
    }
}

ParticleSystem::Particle* ParticleSystem::Spawn(Vec3 emitterOffset) {
    if (ParticleCount() >= MostParticles) return nullptr;
    // Without world space the object's pose is left out here, as Space() applies it when drawing.
    const Pose emitter = InWorldSpace ? Object().WorldPose() : Pose();
    const Ray start = PickStart();
    const float scale = Scale();
    particles.push_back({
        .Position = emitter * (start.Origin * scale) + emitterOffset,
        .Velocity = emitter.Rotation * start.Direction * (Speed.Pick(chance) * scale) +
                    (InWorldSpace ? emitterVelocity * Inherit : Zero),
        .Life = std::max(Life.Pick(chance), ShortestLife),
        .Size = Size.Pick(chance) * scale,
        .Roll = Roll.Pick(chance),
        .Spin = Spin.Pick(chance),
        .Tint = Tint.At(chance.Value()),
        .Seed = static_cast<std::uint32_t>(chance.Next()),
    });
    if (Trail) paths.emplace_back().Places.fill(particles.back().Position);
    return &particles.back();
}

Ray ParticleSystem::PickStart() {
    const float turn = chance.Range(0.f, 2 * Pi);
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    // The root spreads starts evenly over a disc: a chance value of 0.25 gives half the radius,
    // within which lies a quarter of the area. The same number sets the lean, so a cone flares
    // towards its rim.
    const float spread = std::sqrt(chance.Value());
    const float radius = Lerp(Radius.Min < Radius.Max ? Radius.Min : 0, Radius.Max, spread);
    const float angle = Radians(Angle);
    const Vec3 withinAngle = Forward * std::cos(angle * spread) + outwards * std::sin(angle * spread);
    switch (Shape) {
        case Form::Cone: return {outwards * radius, withinAngle};
        case Form::Circle: return {outwards * radius, outwards * std::cos(angle) + Forward * std::sin(angle)};
        case Form::Box: return {(Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f) * BoxSize, withinAngle};
        case Form::Sphere:
        case Form::Hemisphere: break;
    }
    Vec3 direction = chance.OnUnitSphere();
    if (Shape == Form::Hemisphere) direction.z = std::abs(direction.z);
    return {direction * radius, direction};
}

}  // namespace Platform
