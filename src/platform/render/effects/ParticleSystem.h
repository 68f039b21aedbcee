#pragma once

#include "platform/render/effects/MovingDrawable.h"
#include "platform/render/effects/ParticleSettings.h"

namespace Platform {

/// Emits and moves particles, on game time and by a chance of its own. A change to a setting counts at once; those
/// that say how a particle starts, only for new ones. Disabling it stops and clears it.
class ParticleSystem final : public MovingDrawable, public ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields);
    void AfterLoad();

    // These three also reach the systems on the objects below.
    /// Starts the first round, unless it is emitting already.
    void Play();
    /// Live particles go on.
    void Stop();
    /// Removes the live particles; emitting goes on.
    void Clear();

    /// At once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles left.
    bool IsAlive() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Of the live particles' centres.
    Bounds WorldBounds() const;

    void Submit(DrawList& list) override;

private:
    static constexpr int TrailSteps = 8;

    struct Particle {
        Vec3 Position, Velocity;  ///< in the space that the particles move in
        float Age = 0;
        float Life, Size, Roll, Spin;
        Color Tint;
        std::uint32_t Seed;
        bool IsNew = true;  ///< shown where it started before it first moves

        float Progress() const { return Clamp01(Age / Life); }
    };

    /// Where a particle was at even steps of its age, newest first.
    struct Path {
        std::array<Vec3, TrailSteps + 1> Places;
        float NewestAge = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void Start();
    void ForEachBelow(SceneObject& object, FunctionRef<void(ParticleSystem&)> visit);
    bool Advance(float seconds) override;
    void MoveParticles(float seconds);
    void Move(Particle& particle, float seconds) const;
    void RecordPath(const Particle& particle, Path& path, Vec3 from, float seconds) const;
    void EmitDue(float seconds);
    void EmitBursts(float from, float to);
    /// Null when there is no room.
    Particle* Spawn(Vec3 emitterOffset = Zero);
    Ray PickStart();

    float TrailLife(const Particle& particle) const { return Trail ? Trail->LifeShare * particle.Life : 0; }
    Pose Space() const { return InWorldSpace ? Pose() : Object().WorldPose(); }
    float Scale() const { return std::abs(Object().WorldScale().y); }

    void SubmitTrails(DrawList& list, Vec3 center) const;
    Quad QuadOf(const Particle& particle, const DrawList& list, const Pose& space) const;

    std::vector<Particle> particles;
    std::vector<Path> paths;  ///< one for each particle while there is a trail
    RandomStream chance{static_cast<std::uint64_t>(Id())};
    bool emitting = false;
    float roundTime = 0;  ///< s; negative during the delay
    float owed = 0;       ///< the part of a particle that is due
    std::optional<Vec3> lastPosition;
    Vec3 emitterVelocity;
};

}  // namespace Platform
