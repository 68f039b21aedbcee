/*
 * Turns particles into quads for a draw list, trails before the particles' own squares, both
 * sorted at one shared point. Submit stops early when nothing is in view; otherwise SubmitTrails
 * weaves the recorded paths into bands and QuadOf shapes the squares. Particles are stored in the
 * space they move in, so Space() takes each one to the world here.
 */
#include "platform/render/effects/ParticleSystem.h"

namespace Platform {
namespace {

/// m by which each step of Order counts as nearer.
constexpr float OrderStep = 0.25f;
/// A particle fades as the camera comes within these multiples of its size. It would fill the screen, at great cost.
constexpr float GoneWithin = 0.35f, WholeFrom = 0.9f;

}  // namespace

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty()) return;
    const Pose space = Space();
    Bounds bounds;
    size_t shown = 0;
    // A particle past its Life shows no square but may still have a trail, so it widens the bounds
    // without being counted. The last loop must use the same test, as it fills exactly that many
    // quads.
    for (const Particle& particle : particles) {
        const float reach = particle.Size * SizeOverLife.Evaluate(particle.Progress()) +
                            Length(particle.Velocity) * std::max(Stretch, TrailLife(particle));
        bounds.Include(Bounds::Around(space * particle.Position, Vec3(2 * reach)));
        shown += particle.Age < particle.Life;
    }
    if (!list.Sees(bounds)) return;

    // Sorted by the emitter, so that the systems of one effect keep their order.
    const Vec3 middle = bounds.ClosestPoint(Position());
    const Vec3 center = middle + list.TowardsViewer(middle) * (Order * OrderStep);
    if (Trail && paths.size() == particles.size()) SubmitTrails(list, center);
    auto quad = list.AddQuads({Picture.Get(), Glow}, center, shown).begin();
    for (const Particle& particle : particles) {
        if (particle.Age < particle.Life) *quad++ = QuadOf(particle, list, space);
    }
}

Quad ParticleSystem::QuadOf(const Particle& particle, const DrawList& list, const Pose& space) const {
    Vec3 center = space * particle.Position;
    const float size = particle.Size * SizeOverLife.Evaluate(particle.Progress());
    Color color = particle.Tint * ColorOverLife.At(particle.Progress());
    float length = size;
    Vec3 right, up;
    if (Facing == Turned::Velocity) {
        const Vec3 velocity = space.Rotation * particle.Velocity;
        right = Normalized(velocity);
        up = Normalized(Cross(right, list.TowardsViewer(center)));
        // Never back beyond where it started.
        length += Length(velocity) * std::min(Stretch, particle.Age);
        // All the added length goes behind and the front edge stays put: size 0.5, speed 10,
        // Stretch 0.1 and Age 0.05 give a length of 1 and move the centre back by 0.25.
        center -= right * ((length - size) / 2);
    }
    // Also reached by one that faces its velocity but stands still, as it has no direction to
    // give.
    if (up == Zero) {
        constexpr Quat Level{0.70710678f, 0.70710678f, 0, 0};
        const Quat plane = Facing == Turned::Ground    ? Level
                           : Facing == Turned::Emitter ? Rotation()
                                                       : list.Eye().Rotation;
        const float cosine = std::cos(Radians(particle.Roll)), sine = std::sin(Radians(particle.Roll));
        right = plane * Vec3(cosine, -sine, 0);
        up = plane * Vec3(sine, cosine, 0);
    }
    if (Facing == Turned::Camera)
        color.A *= InverseLerp(GoneWithin, WholeFrom, Distance(center, list.Eye().Position) / size);
    // Written this way round so that NaN counts as invisible too.
    if (!(color.A > 0)) return {};

    right *= length / 2;
    up *= size / 2;
    // The low byte of Seed picks the frame; Move takes its phases from the other bits. With
    // FramesAcross 4, a byte of 22 gives frame 6, in column 2 of row 1, so from is (0.5, 0.25).
    const int frame = (particle.Seed & 0xff) % (FramesAcross * FramesAcross);
    const Vec2 from = Vec2(frame % FramesAcross, frame / FramesAcross) / static_cast<float>(FramesAcross);
    const Vec2 to = from + 1.f / FramesAcross;
    const glm::u8vec4 tint = ToBytes(color);
    return {{{center - right - up, {from.x, to.y}, tint},
             {center - right + up, from, tint},
             {center + right + up, {to.x, from.y}, tint},
             {center + right - up, to, tint}}};
}

void ParticleSystem::SubmitTrails(DrawList& list, Vec3 center) const {
    constexpr int Segments = TrailSteps + 1;
    const Pose space = Space();
    const std::span<Quad> quads = list.AddQuads(Trail->Look(), center, particles.size() * Segments);
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        const float lasts = TrailLife(particle);
        if (!(lasts > 0)) continue;
        std::array<Ribbon::Point, Segments + 1> points{{{space * particle.Position, 0}}};
        for (int k = 0; k < Segments; ++k) {
            // In a young particle the older places still hold its start, hence no age below 0.
            const float age = std::max(paths[i].NewestAge - lasts * k / TrailSteps, 0.f);
            points[k + 1] = {space * paths[i].Places[k], (particle.Age - age) / lasts};
        }
        // The tail ends between the last two places, so that it follows smoothly.
        Ribbon::Point& tail = points.back();
        const Ribbon::Point& before = points[Segments - 1];
        // With lasts 0.4, Age 0.52 and NewestAge 0.5, the last two places lie at 0.925 and 1.05,
        // so the tail goes 0.6 of the way between them.
        if (tail.Along > 1) tail = {Lerp(before.Position, tail.Position, InverseLerp(before.Along, tail.Along, 1)), 1};

        const float progress = particle.Progress();
        Trail->Weave(list, points, particle.Tint * ColorOverLife.At(progress),
                     particle.Size * SizeOverLife.Evaluate(progress), quads.subspan(i * Segments, Segments));
    }
}

}  // namespace Platform
