/*
 * Runs the life of a particle system: starting and stopping it, and moving, ageing and dropping
 * its particles in Advance. Start resets the round and wakes the system, and Advance returns
 * whether it is still alive. While there is a trail, particles and paths are matched by index, so
 * whatever removes from one must do the same to the other.
 */
#include "platform/render/effects/ParticleSystem.h"

namespace Platform {

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("PlayOnEnable", &ParticleSystem::PlayOnEnable);
    fields.Add("Loop", &ParticleSystem::Loop);
    fields.Add("Duration", &ParticleSystem::Duration, Above(0));
    fields.Add("Delay", &ParticleSystem::Delay, AtLeast(0));
    fields.Add("Rate", &ParticleSystem::Rate, AtLeast(0));
    fields.Add("RatePerMetre", &ParticleSystem::RatePerMetre, AtLeast(0));
    fields.Add("Bursts", &ParticleSystem::Bursts);
    fields.Add("MostParticles", &ParticleSystem::MostParticles, AtLeast(0));
    fields.Add("Shape", &ParticleSystem::Shape);
    fields.Add("Radius", &ParticleSystem::Radius);
    fields.Add("Angle", &ParticleSystem::Angle);
    fields.Add("BoxSize", &ParticleSystem::BoxSize);
    fields.Add("InWorldSpace", &ParticleSystem::InWorldSpace);
    fields.Add("Life", &ParticleSystem::Life);
    fields.Add("Speed", &ParticleSystem::Speed);
    fields.Add("Size", &ParticleSystem::Size);
    fields.Add("Roll", &ParticleSystem::Roll);
    fields.Add("Spin", &ParticleSystem::Spin);
    fields.Add("Tint", &ParticleSystem::Tint);
    fields.Add("Inherit", &ParticleSystem::Inherit);
    fields.Add("Gravity", &ParticleSystem::Gravity);
    fields.Add("Drag", &ParticleSystem::Drag);
    fields.Add("Turbulence", &ParticleSystem::Turbulence);
    fields.Add("SizeOverLife", &ParticleSystem::SizeOverLife);
    fields.Add("ColorOverLife", &ParticleSystem::ColorOverLife);
    fields.Add("Picture", &ParticleSystem::Picture);
    fields.Add("FramesAcross", &ParticleSystem::FramesAcross);
    fields.Add("Glow", &ParticleSystem::Glow);
    fields.Add("Facing", &ParticleSystem::Facing);
    fields.Add("Stretch", &ParticleSystem::Stretch);
    fields.Add("Order", &ParticleSystem::Order);
    fields.Add("Trail", &ParticleSystem::Trail);
    fields.Watch("emitting", &ParticleSystem::emitting);
    fields.Watch("particles", &ParticleSystem::ParticleCount);
    fields.Method("Play", &ParticleSystem::Play);
    fields.Method("Stop", &ParticleSystem::Stop);
    fields.Method("Clear", &ParticleSystem::Clear);
    fields.Method("Emit", &ParticleSystem::Emit);
}

// Refuses what the later steps can't work with: EmitDue wraps the round by Duration, QuadOf takes
// a remainder by the square of FramesAcross, and a burst at Duration itself would go off or not by
// where the frames fall.
void ParticleSystem::AfterLoad() {
    if (Duration <= 0) throw Error("Duration must be above 0");
    if (FramesAcross < 1) throw Error("FramesAcross must be at least 1");
    for (const ParticleBurst& burst : Bursts) {
        if (burst.Time < 0 || burst.Time >= Duration) throw Error("a burst lies outside the Duration");
    }
}

void ParticleSystem::OnEnabled() {
    MovingDrawable::OnEnabled();
    // Starts this system alone, where Play would also reach those below.
    if (PlayOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
    MovingDrawable::OnDisabled();
    // Otherwise Start would return early at the next enabling, and the old round would go on.
    emitting = false;
    particles.clear();
    paths.clear();
}

// Takes in the object itself, then its children; an inactive child is passed over with everything
// below it.
void ParticleSystem::ForEachBelow(SceneObject& object, FunctionRef<void(ParticleSystem&)> visit) {
    object.ForEach<ParticleSystem>(visit);
    for (SceneObject* child : object.ChildList()) {
        if (child->IsActiveSelf()) ForEachBelow(*child, visit);
    }
}

void ParticleSystem::Play() {
    ForEachBelow(Object(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    ForEachBelow(Object(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachBelow(Object(), [](ParticleSystem& system) {
        system.particles.clear();
        system.paths.clear();
    });
}

void ParticleSystem::Start() {
    if (std::exchange(emitting, true)) return;
    roundTime = -Delay;
    owed = 0;
    // With no last position the first frame has no stride, so a move made while stopped leaves no
    // particles and lends no velocity.
    lastPosition.reset();
    Wake();
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) bounds.Include(particle.Position);
    return bounds.Transformed(ToMatrix(Space()));
}

bool ParticleSystem::Advance(float seconds) {
    if (seconds > 0) {
        // Ended particles go first, which makes room under MostParticles for new ones.
        MoveParticles(seconds);
        if (emitting) EmitDue(seconds);
        // Cleared last, so that MoveParticles holds still, this once, a particle that Emit added
        // since the last step.
        for (Particle& particle : particles) particle.IsNew = false;
    }
    return IsAlive();
}

void ParticleSystem::MoveParticles(float seconds) {
    // A trail added while particles fly finds older ones without a path. Indices no longer match
    // then, so all paths go.
    if (!Trail || paths.size() != particles.size()) paths.clear();
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle particle = particles[i];
        if (!particle.IsNew) {
            const Vec3 from = particle.Position;
            Move(particle, seconds);
            if (!paths.empty()) RecordPath(particle, paths[i], from, seconds);
        }
        // A particle that has ended stays, unseen, until its trail has run out.
        if (particle.Age >= particle.Life + TrailLife(particle)) continue;
        if (!paths.empty()) paths[kept] = paths[i];
        particles[kept++] = particle;
    }
    particles.resize(kept);
    if (!paths.empty()) paths.resize(kept);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // Only the time left to live counts as flight: Life 1, Age 0.95 and a step of 0.1 give 0.05,
    // while Age still goes on to 1.05, by which the trail runs out.
    const float flown = Clamp(particle.Life - particle.Age, 0, seconds);
    particle.Age += seconds;
    Vec3 push = InWorldSpace ? Down * Gravity : Object().ToLocalDirection(Down * Gravity);
    if (Turbulence != 0) {
        constexpr Vec3 Paces{3.1f, 4.3f, 3.7f};  // radians per second
        const Vec3 phases(particle.Seed >> 8 & 0xff, particle.Seed >> 16 & 0xff, particle.Seed >> 24);
        push += glm::sin(phases + Paces * particle.Age) * Turbulence;
    }
    // Dividing keeps drag from turning the velocity round in a long step: Drag 5 over 0.5 s
    // divides by 3.5, where a factor of 1 - 2.5 would be negative.
    particle.Velocity = (particle.Velocity + push * flown) / (1 + Drag * flown);
    particle.Position += particle.Velocity * flown;
    particle.Roll += particle.Spin * flown;
}

void ParticleSystem::RecordPath(const Particle& particle, Path& path, Vec3 from, float seconds) const {
    const float step = TrailLife(particle) / TrailSteps;
    if (!(step > 0)) return;
    const float due = std::floor((particle.Age - path.NewestAge) / step);
    path.NewestAge += due * step;
    // Oldest first, as each goes in at the front; more than the path holds would only be pushed
    // out again. With a step of 0.05, Age 0.47, a frame of 0.1 and NewestAge 0.35 before it, due
    // is 2, and the places for ages 0.4 and 0.45 lie at shares 0.3 and 0.8.
    for (int i = std::min(TruncateToInt(due), TrailSteps + 1); i-- > 0;) {
        const float share =
            InverseLerp(particle.Age - seconds, std::min(particle.Age, particle.Life), path.NewestAge - i * step);
        std::shift_right(path.Places.begin(), path.Places.end(), 1);
        path.Places.front() = Lerp(from, particle.Position, share);
    }
}

}  // namespace Platform
