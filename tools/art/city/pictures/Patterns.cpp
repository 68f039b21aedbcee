/*
 * Draws the surface patterns of the city, most of them in light greys. Some are computed pixel by
 * pixel through the local Shaded, from noise and the distance to the nearest joint or wire; others
 * are painted on a sheet with stones, dots and bars. Both work in fractions of the picture, apart
 * from the container, which has units of its own. Stones and dots that cross an edge are painted
 * again on the opposite side, so that the pattern repeats without a seam.
 */
#include "art/city/pictures/Patterns.h"

#include "art/city/pictures/Sheet.h"
#include "platform/core/Random.h"

namespace Art::City {

namespace {

constexpr Color Grey(float brightness) {
    return {brightness, brightness, brightness};
}

/// 0 where `value` is at `from`, 1 where it is at `to`, and smooth between.
float Ramp(float from, float to, float value) {
    // `from` may be the larger one, which gives a falling ramp: Ramp(0.045f, 0.015f, d) is 1 up to
    // 0.015 and 0 from 0.045 on.
    return SmoothStep(0, 1, InverseLerp(from, to, value));
}

/// Noise with `count` features across a picture that is 1 wide.
float Cloud(Vec2 point, int count) {
    return Noise(point * static_cast<float>(count), count);
}

// Hands `colorAt` points from 0 to 1, whatever the size in pixels. Art has a Shaded of its own for
// colors, which FlowerPattern calls by its full name.
Canvas Shaded(int size, const std::function<Color(Vec2)>& colorAt) {
    Canvas canvas(size, size);
    canvas.Shade({{0, 0}, canvas.Size()}, [&](Vec2 pixel) { return colorAt(pixel / canvas.Size()); });
    return canvas;
}

// Centers lie between 0.1 and 1.1, so a dot with a radius up to 0.1 can cross the right or top
// edge but not the left or bottom one. Spot therefore needs copies in one direction only.
Vec2 Anywhere(RandomStream& random) {
    return Vec2{random.Value(), random.Value()} + 0.1f;
}

/// A dot that comes round again where it leaves a sheet that is 1 wide.
void Spot(const Sheet& sheet, Vec2 center, float radius, Color color) {
    for (const Vec2& wrap : Rectangle(Vec2(-0.5f), Vec2(1)))
        sheet.Dot(center.x + wrap.x, center.y + wrap.y, radius, color);
}

/// Rows of stones, every other one shifted by half a stone, across a sheet that is 1 wide.
void LayStones(const Sheet& sheet, int columns, int rows, float height, float joint, float variety, float radius) {
    // A fixed seed gives the same stones on every run.
    RandomStream random(columns);
    const Vec2 size(1.f / columns, height / rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Color stone = Grey(1 - variety * random.Value());
            // With 4 columns, the last stone of an odd row runs from 0.875 to 1.125; its copy one
            // sheet to the left fills -0.125 to 0.125 in the same grey. To repeat upward as well,
            // the rows must be even in number. Half a joint is left on every side of a stone.
            const Vec2 corner = Vec2(column + row % 2 * 0.5f, row) * size + joint / 2;
            for (const float x : {corner.x, corner.x - 1})
                sheet.Fill(x, corner.y, size.x - joint, size.y - joint, stone, radius);
        }
    }
}

}  // namespace

Canvas GrainPattern() {
    return Shaded(256,
                  [](Vec2 p) { return Grey(1 - 0.05f * Cloud(p, 4) - 0.025f * Cloud(p, 16) - 0.03f * Cloud(p, 128)); });
}

Canvas TurfPattern() {
    return Shaded(256, [](Vec2 p) {
        const float lush = SmoothStep(0, 1, Cloud(p, 4) * 0.9f + Cloud(p, 12) * 0.5f - 0.2f);
        return Lerp(Color{1, 1, 0.92f}, Color{0.84f, 0.93f, 0.95f}, lush) * Grey(1 - 0.06f * Cloud(p, 96));
    });
}

Canvas FlagstonePattern() {
    Canvas canvas(256, 256, Grey(0.82f));
    LayStones(Sheet(canvas, {1, 1}), 4, 6, 1, 0.006f, 0.06f, 0.008f);
    return canvas;
}

Canvas SlabPattern() {
    constexpr int Count = 4;
    return Shaded(256, [](Vec2 p) {
        // The distance to the slab's nearest edge, in slab widths: 0 at the edge and 0.5 in the
        // middle. At p.x = 0.252 it is 0.008, which counts as joint; at 0.26 it is 0.04, which
        // doesn't.
        const Vec2 slab = glm::floor(p * float{Count}), toJoint = 0.5f - glm::abs(p * float{Count} - slab - 0.5f);
        const float joint = std::min(toJoint.x, toJoint.y) < 0.012f ? 0.07f : 0;
        // `slab` is the same all over one slab, so its noise tints the slab as a whole.
        return Grey(1 - joint - 0.04f * Noise(slab) - 0.045f * Cloud(p, 6) - 0.02f * Cloud(p, 96));
    });
}

Canvas RoofDeckPattern() {
    constexpr int Pavers = 6;
    return Shaded(256, [](Vec2 p) {
        const Vec2 cell = glm::floor(p * float{Pavers}), inside = p * float{Pavers} - cell;
        const Vec2 toJoint = 0.5f - glm::abs(inside - 0.5f);
        const float joint = Ramp(0.045f, 0.015f, std::min(toJoint.x, toJoint.y));
        // Each paver is lit on the edge toward the sun's side, and the rain has left darker patches.
        const float bevel = Ramp(0.09f, 0.03f, std::min(inside.x, 1 - inside.y)) * 0.04f;
        // Only the peaks of the noise leave a stain: none below 0.55, and the full one from 0.85.
        const float stain = Ramp(0.55f, 0.85f, Cloud(p, 3)) * 0.09f;
        return Grey(1 - 0.2f * joint + bevel - stain - 0.07f * Noise(cell) - 0.05f * Cloud(p, 128) -
                    0.03f * Cloud(p, 24));
    });
}

Canvas StreakPattern() {
    constexpr int Streaks = 5;
    return Shaded(64, [](Vec2 p) {
        // One full wave over the height, and a whole number of streaks across, so both edges meet
        // their opposites.
        const float wobble = 0.12f * std::sin(2 * Pi * p.y);
        const float streak = 0.5f + 0.5f * std::sin(2 * Pi * (Streaks * p.x + wobble));
        return White.WithAlpha(0.3f + 0.45f * streak * streak + 0.25f * Cloud(p, 8));
    });
}

Canvas FlowerPattern() {
    // The first color appears twice, so two flowers in five have it.
    constexpr std::array Petals{Color::Hex(0xff8fb0), Color::Hex(0xf0605a), Gold, Chalk, Color::Hex(0xff8fb0)};
    Canvas canvas(256, 256, Art::Shaded(Leaf, 0.95f));
    const Sheet sheet(canvas, {1, 1});
    RandomStream random(1);
    for (int i = 0; i < 260; ++i) Spot(sheet, Anywhere(random), 0.03f, Lerp(Leaf, Grass, i % 5 / 5.f));
    for (int i = 0; i < 150; ++i) {
        // Both dots share one center and are finished before the next flower, so a later flower
        // covers an earlier one whole.
        const Vec2 center = Anywhere(random);
        Spot(sheet, center, 0.024f, Petals[i % Petals.size()]);
        Spot(sheet, center, 0.008f, Mustard);
    }
    return canvas;
}

Canvas LeafPattern() {
    constexpr int Count = 700;
    Canvas canvas(128, 128, Grey(0.74f));
    const Sheet sheet(canvas, {1, 1});
    RandomStream random(2);
    // Later leaves are lighter and lie on top, which leaves the dark ones showing in between as
    // depth.
    for (int i = 0; i < Count; ++i)
        Spot(sheet, Anywhere(random), 0.028f, Grey(Lerp(0.78f, 1, static_cast<float>(i) / Count)));
    return canvas;
}

Canvas ContainerPattern() {
    constexpr float Side = 9, Door = 3, Height = 3;
    constexpr Color Sheeting = Grey(0.92f), Frame = Grey(0.76f);
    Canvas canvas(512, 128, Frame);
    // 12 by 3 units on 512 by 128 pixels keep the same scale both ways. The doors' sheet starts
    // from 10.5, the middle of the last quarter.
    const Sheet side(canvas, {Side + Door, Height}), doors = side.From(Side + Door / 2, 0);
    side.Fill(0.15f, 0.2f, Side - 0.3f, Height - 0.4f, Sheeting);
    for (const float x : Spread(Side - 0.4f, 0.3f)) side.Fill(0.15f + x, 0.2f, 0.1f, Height - 0.4f, Grey(0.82f));
    side.Fill(2.4f, 0.95f, 4.2f, 1.1f, White, 0.1f);
    side.Icon(2.95f, 1.5f, 0.95f, 0xe532, Grey(0.5f));
    side.Text(3.5f, 1.15f, 2.9f, 0.7f, U"TERN", Font::Slanted, Grey(0.5f));
    // The 0.06 between the two doors lets the darker frame show as their seam.
    for (const float x : {-1.3f, 0.03f}) doors.Fill(x, 0.2f, 1.27f, Height - 0.4f, Sheeting);
    for (const float y : Spread(Height, 0.6f)) doors.Bar(y, 2.6f, 0.1f, Grey(0.84f));
    for (const float x : {-0.9f, -0.35f, 0.29f, 0.84f}) {
        // The grey strip goes first and 0.05 to the right, so 0.04 of it stays visible beside the
        // white rod as its shadow.
        doors.Fill(x + 0.05f, 0.1f, 0.05f, Height - 0.2f, Grey(0.65f));
        doors.Fill(x, 0.1f, 0.06f, Height - 0.2f, White);
    }
    return canvas;
}

Canvas RoofTilePattern() {
    constexpr int Rows = 6;
    Canvas canvas(128, 128, Grey(0.8f));
    const Sheet sheet(canvas, {1, 1});
    LayStones(sheet, 7, Rows, 1, 0.01f, 0.1f, 0.03f);
    // Follows the tiles so as to darken them; the last one starts from the top edge, where the
    // next repeat begins.
    for (int row = 1; row <= Rows; ++row) sheet.Shadow(0, static_cast<float>(row) / Rows, 1, 0.07f, 0.22f);
    return canvas;
}

Canvas RibPattern() {
    constexpr int Ribs = 4;
    // The wave runs from 0 to 0.5 and back once per rib. The groove begins where it passes 0.325
    // and is at its darkest from 0.45.
    return Shaded(64, [](Vec2 p) { return Grey(1 - 0.17f * SmoothStep(0, 1, PingPong(p.x * Ribs, 0.5f) * 8 - 2.6f)); });
}

Canvas SidewalkPattern() {
    // Fractions of the height from the bottom: the kerb, then a strip of small stones, then
    // flagstones over the remaining 0.78.
    constexpr float Kerb = 0.08f, Strip = 0.14f;
    Canvas canvas(256, 256, Grey(0.78f));
    const Sheet sheet(canvas, {1, 1});
    LayStones(sheet.From(0, Kerb + Strip), 4, 4, 1 - Kerb - Strip, 0.007f, 0.05f, 0.008f);
    LayStones(sheet.From(0, Kerb), 12, 3, Strip, 0.006f, 0.1f, 0.004f);
    // Laid over the strip's stones, so their joints take the tint too.
    sheet.Fill(0, Kerb, 1, Strip, Coral.WithAlpha(0.3f));
    LayStones(sheet, 3, 1, Kerb, 0.006f, 0, 0);
    return canvas;
}

Canvas PicketPattern() {
    // The ground is clear, and what stays unpainted becomes the gaps of the cutout.
    Canvas canvas(128, 128, White.WithAlpha(0));
    const Sheet sheet(canvas, {1, 1});
    for (const float y : {0.2f, 0.6f}) sheet.Fill(0, y, 1, 0.1f, Grey(0.82f));
    for (const float x : Spread(1, 0.25f))
        sheet.Shape({{x - 0.08f, 0.03f}, {x - 0.08f, 0.85f}, {x, 0.97f}, {x + 0.08f, 0.85f}, {x + 0.08f, 0.03f}},
                    White);
    return canvas;
}

Canvas RailingPattern() {
    Canvas canvas(128, 128, White.WithAlpha(0));
    const Sheet sheet(canvas, {1, 1});
    sheet.Fill(0, 0.86f, 1, 0.14f, White);
    sheet.Fill(0, 0, 1, 0.12f, White);
    for (const float x : Spread(1, 0.25f)) sheet.Fill(x - 0.045f, 0, 0.09f, 1, Grey(0.92f));
    return canvas;
}

Canvas WirePattern() {
    return Shaded(64, [](Vec2 p) {
        // Distance to the nearest of two sets of diagonal lines, which cross into diamonds. The
        // factor 2 is whole, so the lines meet across the edges.
        const float toWire = std::min(PingPong(2 * (p.x + p.y), 0.5f), PingPong(2 * (p.x - p.y), 0.5f));
        // Solid up to 0.07 from a wire's middle and clear from 0.12, with 0.095 halfway.
        return White.WithAlpha(InverseLerp(0.12f, 0.07f, toWire));
    });
}

}  // namespace Art::City
