/*
 * Draws the pictures of particles by working out each pixel from a formula. MakeParticles walks
 * the table of sheets and calls a sheet's shape function with a point and a frame number. The
 * shapes keep no state: those that need chance build a RandomStream from the frame number again at
 * each pixel, so that neighbouring pixels agree on the same lumps or cracks. That holds only while
 * each pixel draws the same numbers in the same order.
 */
#include "art/particles/Particles.h"

#include "art/kit/Canvas.h"
#include "platform/core/Random.h"

// Each shape gives the colour at a point in -1..1, with y up. Stretched particles and ribbons run along x, head first
// on the right. `variant` tells the frames of a sheet apart.
namespace Art {
namespace {

/// 1 from `solid` and 0 from `clear`, whichever is the larger.
float Fade(float solid, float clear, float value) {
    // The limits may come in either order: Fade(0.75, 0.92, r) falls as r grows, and Fade(0.88,
    // 0.45, r) rises. Halfway between them it gives 0.5.
    return SmoothStep(0, 1, InverseLerp(clear, solid, value));
}

Color Grey(float brightness, float alpha) {
    // Only alpha is clamped, so a shape may add up layers that pass 1 together.
    return {brightness, brightness, brightness, Clamp01(alpha)};
}

Color Glow(Vec2 p, int) {
    return Grey(1, std::pow(Fade(0, 0.97f, Length(p)), 1.6f));
}

Color Dot(Vec2 p, int) {
    return Grey(1, Fade(0.75f, 0.92f, Length(p)));
}

Color Ring(Vec2 p, int) {
    // Rises slowly on the inside and is cut off sharply outside. At radius 0.665, midway up the
    // inner slope, the cube leaves an alpha of 0.125.
    return Grey(1, std::pow(Fade(0.88f, 0.45f, Length(p)), 3.f) * Fade(0.88f, 0.96f, Length(p)));
}

/// A heap of round lumps, each lit from above.
Color Lumps(Vec2 p, int variant, float softness, float darkest) {
    constexpr int Count = 7;
    RandomStream chance(variant + 1);
    Color color = Grey(darkest, 0);
    // Seven lumps stand round the rim, and the last, at i == Count, lies over them in the middle.
    // A rim lump's centre is placed so that its outer edge reaches 0.93.
    for (int i = 0; i <= Count; ++i) {
        const float angle = (i + chance.Range(-0.3f, 0.3f)) * 2 * Pi / Count;
        const float radius = i == Count ? 0.56f : chance.Range(0.3f, 0.45f);
        const Vec2 center = i == Count ? Vec2() : Vec2(std::cos(angle), std::sin(angle)) * (0.93f - radius);
        const float cover = Fade(radius * (1 - softness), radius, Distance(p, center));
        // In the middle of the centre lump the share is 0.6, which for Puff gives 0.68 + 0.32 *
        // 0.6 = 0.872.
        const float light = Lerp(darkest, 1, 0.6f + (p.y - center.y) / radius * 0.3f + p.y * 0.35f);
        // Lays the lump over those before it. Where nothing is drawn yet it takes the lump's
        // brightness whole, since blending would mix in the starting `darkest`.
        color = Grey(Lerp(color.R, light, color.A > 0 ? cover : 1), color.A + cover * (1 - color.A));
    }
    return color;
}

Color Puff(Vec2 p, int variant) {
    return Lumps(p, variant, 0.14f, 0.68f);
}

Color Smoke(Vec2 p, int variant) {
    const Color lumps = Lumps(p, variant, 0.5f, 0.8f);
    return lumps.WithAlpha(lumps.A * Fade(0.1f, 1.05f, Length(p)));
}

Color Flame(Vec2 p, int variant) {
    const float height = InverseLerp(-0.92f, 0.95f, p.y);
    const float sway = std::sin(height * 5 + variant * 1.7f) * 0.2f * height;
    // Zero at the foot and the tip, and widest near 0.3 of the height, at about 0.64 to each side.
    const float width = 1.75f * std::sqrt(height) * std::pow(1 - height, 1.15f);
    return Grey(1, Fade(0.3f, 0, width - std::abs(p.x - sway)));
}

Color Spark(Vec2 p, int) {
    const float along = InverseLerp(-0.95f, 0.95f, p.x);
    // Widest two thirds of the way along, which leaves a long thin tail and a blunt head.
    const float width = 2.2f * along * std::sqrt(1 - along);
    return Grey(1, Fade(0.45f, 0, width - std::abs(p.y)));
}

Color Star(Vec2 p, int) {
    // The sum of the roots reaches 1 at distance 1 on an axis, but already at (0.25, 0.25) on a
    // diagonal. This draws four points with hollow sides.
    const float rays = Fade(0.55f, 1, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)));
    return Grey(1, rays + Glow(p * 1.3f, 0).A * 0.6f);
}

Color Flash(Vec2 p, int variant) {
    constexpr int Spikes = 9;
    const float turn = Repeat(std::atan2(p.y, p.x) / (2 * Pi), 1) * Spikes;
    // Each spike of each frame has its own seed: frame 1 starts at 9, after the nine spikes of
    // frame 0.
    const float reach = RandomStream(variant * Spikes + FloorToInt(turn) % Spikes).Range(0.55f, 0.97f);
    // Whatever their reach, spikes come down to 0.33 at their sides, so neighbours meet without a
    // jump.
    const float edge = Lerp(reach, 0.33f, std::pow(std::abs(Repeat(turn, 1) * 2 - 1), 0.7f));
    return Grey(1, Fade(edge * 0.6f, edge, Length(p)) + Glow(p, 0).A * 0.5f);
}

Color Shard(Vec2 p, int variant) {
    constexpr int Sides = 5;
    RandomStream chance(variant + 11);
    float outside = -Infinity, brightness = 1;
    for (int i = 0; i < Sides; ++i) {
        const float angle = (i + chance.Range(-0.25f, 0.25f)) * 2 * Pi / Sides;
        const float beyond = p.x * std::cos(angle) + p.y * std::sin(angle) - chance.Range(0.3f, 0.62f);
        // `outside` ends as the distance past the furthest of the five lines, negative within the
        // shard. The brightness belongs to that same line, so this comparison has to come before
        // `outside` is raised.
        if (beyond > outside) brightness = 0.82f + 0.18f * std::sin(angle);
        outside = std::max(outside, beyond);
    }
    // Corners between the lines can reach past the frame, so the second fade clears them.
    return Grey(brightness, Fade(-0.05f, 0, outside) * Fade(0.9f, 0.96f, Length(p)));
}

/// A wavy number in about -1..1 that comes round again after a whole turn of `angle`.
float Wobble(float angle, RandomStream& chance) {
    float sum = 0;
    // Whole numbers of waves make the curve close up. The weights add up to about 1.63, hence the
    // 1.6 below. Each call draws four new phases.
    for (const int waves : {3, 5, 9, 14}) sum += std::sin(waves * angle + chance.Range(0.f, 2 * Pi)) / std::sqrt(waves);
    return sum / 1.6f;
}

/// Blackened ground round a pit: a ragged edge, rays of soot thrown outward, and cracks. Darkest in the pit, with a
/// paler lip round it, so that from above it reads as a hollow.
Color Crater(Vec2 p, int variant) {
    RandomStream chance(variant + 21);
    const float reach = Length(p), angle = std::atan2(p.y, p.x);
    const float edge = 0.66f + 0.1f * Wobble(angle, chance), lip = 0.3f + 0.04f * Wobble(angle, chance);
    const float rays = std::pow(0.5f + 0.5f * std::sin(11 * angle + 2 * Wobble(angle, chance)), 6.f);
    float cracks = 0;
    for (int i = 0; i < 5; ++i) {
        const float heading = chance.Range(0.f, 2 * Pi), length = chance.Range(0.6f, 0.98f);
        const float bend = std::sin(reach * 17 + heading * 3) * 0.025f + Wobble(reach * 6, chance) * 0.02f;
        const float off = std::abs(std::sin(angle - heading)) * reach + bend;
        const float width = 0.004f + 0.012f * Clamp01(1 - reach / length);
        // Keeps the half of the line that points along `heading`. The draws come before this test,
        // so that later cracks get the same numbers at each pixel.
        if (std::cos(angle - heading) > 0)
            cracks = std::max(cracks, Fade(width * 0.3f, width, off) * Fade(0, length, reach));
    }
    const float soot = Fade(edge * 0.5f, edge, reach) + rays * Fade(0.35f, 0.97f, reach) * 0.7f;
    const float rim = Fade(0, 0.12f, std::abs(reach - lip)), pit = Fade(lip * 0.6f, lip, reach);
    // With the lip near 0.3 this gives 0.7 * 0.55 = 0.385 in the middle, 1 on the lip and 0.7 well
    // outside it.
    const float brightness = Lerp(0.7f, 1, rim) * (1 - 0.45f * pit);
    return Grey(brightness * (1 - 0.6f * cracks), std::max(soot, cracks) * Fade(0.93f, 0.99f, reach));
}

Color Bubble(Vec2 p, int) {
    const float shine = Fade(0.1f, 0.22f, Distance(p, Vec2(-0.32f, 0.38f)));
    // A faint film of 0.12, a rim that strengthens toward 0.9 and a highlight at the upper left,
    // all cut off at the outside.
    return Grey(1, (0.12f + Fade(0.9f, 0.6f, Length(p)) * 0.7f + shine) * Fade(0.86f, 0.94f, Length(p)));
}

Color Beam(Vec2 p, int) {
    // Core and halo add up to 1.5 on the axis, which Grey clamps to 1.
    return Grey(1, Fade(0.12f, 0.3f, std::abs(p.y)) + Fade(0, 0.95f, std::abs(p.y)) * 0.5f);
}

Color Band(Vec2 p, int) {
    return Grey(1, Fade(0.2f, 0.95f, std::abs(p.y)));
}

/// Twisted strands, round across their width, with a dark edge that keeps it apart from a pale sky or wall. It repeats
/// along x.
Color Cord(Vec2 p, int) {
    // This repeats after 1 in x, so the left and right edges of the picture, 2 apart, match.
    const float strand = std::abs(std::sin(Pi * (p.x + 0.6f * p.y)));
    const float edge = Fade(0.5f, 0.7f, std::abs(p.y));
    const float core = (0.62f + 0.38f * strand) * (1 - 0.45f * p.y * p.y);
    return Grey(Lerp(core, 0.18f, 1 - edge), Fade(0.85f, 1, std::abs(p.y)));
}

struct Sheet {
    const char* Name;
    Color (*Shape)(Vec2 point, int variant);
    int FrameSize;  ///< pixels
    // The frames form a square, so 2 gives four variants.
    int FramesAcross = 1;
};

constexpr Sheet Sheets[] = {
    {"Glow", Glow, 64},      {"Dot", Dot, 32},         {"Ring", Ring, 256},        {"Star", Star, 128},
    {"Spark", Spark, 64},    {"Bubble", Bubble, 64},   {"Beam", Beam, 64},         {"Band", Band, 32},
    {"Puff", Puff, 128, 2},  {"Smoke", Smoke, 128, 2}, {"Flame", Flame, 128, 2},   {"Flash", Flash, 128, 2},
    {"Shard", Shard, 32, 2}, {"Cord", Cord, 32},       {"Crater", Crater, 256, 2},
};

}  // namespace

void MakeParticles(const std::filesystem::path& folder) {
    for (const Sheet& sheet : Sheets) {
        Canvas canvas(sheet.FrameSize * sheet.FramesAcross, sheet.FrameSize * sheet.FramesAcross);
        canvas.Shade({{0, 0}, canvas.Size()}, [&](Vec2 pixel) {
            // With frames of 128 pixels, the pixel (192, 32) lands at (1.5, 0.25): frame 1, at the
            // point (0, 0.5). The -2 turns y upward, as rows of pixels count downward.
            const Vec2 place = pixel / static_cast<float>(sheet.FrameSize);
            const glm::ivec2 frame = place;
            return sheet.Shape((glm::fract(place) - 0.5f) * Vec2(2, -2), frame.y * sheet.FramesAcross + frame.x);
        });
        canvas.Write(folder / fmt::format("{}.png", sheet.Name));
    }
}

}  // namespace Art
