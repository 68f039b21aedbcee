#include "platform/render/effects/Ribbon.h"

#include "platform/render/Environment.h"

namespace Platform {
namespace {

/// Metres of width per metre of distance: about a pixel. Anything thinner would break up into dashes.
constexpr float ThinnestSeen = 0.0016f;

Vec3 LightOf(Color color, float strength = 1) {
    const Vec3 shown = color.ToVec4();
    return shown * shown * strength;
}

/// The surfaces' own curve from light to what is shown, so that a cord beside a wall is as bright as the wall.
float Tone(float light) {
    constexpr float Knee = 0.8f;
    const float shown = std::sqrt(light), over = Clamp(shown - Knee, 0, 2 * (1 - Knee));
    return std::min(shown, Knee) + over - over * over / (4 * (1 - Knee));
}

/// What a round cord along `heading` shows of its colour, seen from `towardsViewer`.
Color LightOnCord(Color color, Vec3 heading, Vec3 towardsViewer) {
    const Atmosphere& air = Environment::Current();
    const Vec3 sun = air.TowardsSun();
    // The side that faces the viewer, and how much of it the sun reaches: none along the cord, most across it.
    const Vec3 seen = Normalized(towardsViewer - heading * Dot(towardsViewer, heading));
    const float across = std::sqrt(std::max(0.f, 1 - Dot(heading, sun) * Dot(heading, sun)));
    const float sunny = across * Clamp01(0.5f + 0.5f * Dot(seen, sun));
    const Vec3 light = Lerp(LightOf(air.GroundLight), LightOf(air.SkyLight), 0.5f + 0.5f * seen.y) +
                       LightOf(air.SunColor, air.SunStrength) * sunny * 1.2f;
    const Vec3 albedo = LightOf(color);
    return {Tone(albedo.r * light.r), Tone(albedo.g * light.g), Tone(albedo.b * light.b), color.A};
}

}  // namespace

void Ribbon::Weave(const DrawList& list, std::span<const Point> points, Color tint, float widthScale,
                   std::span<Quad> quads) const {
    Vec3 side;
    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [position, along] = points[i];
        const Vec3 before = points[i > 0 ? i - 1 : i].Position;
        const Vec3 after = points[std::min(i + 1, points.size() - 1)].Position;
        const Vec3 heading = Normalized(after - position) + Normalized(position - before);
        // Where points coincide or the band points at the camera, it keeps the side that it had.
        if (const Vec3 across = Normalized(Cross(heading, list.TowardsViewer(position))); across != Zero) side = across;

        float width = Width * widthScale * WidthAlong.Evaluate(along);
        if (width > 0) width = std::max(width, Distance(position, list.Eye().Position) * ThinnestSeen);
        travelled += Distance(position, before);
        const float u = 1 - (TileLength > 0 ? travelled / TileLength : along);
        const Color shade = ColorAlong.At(along) * tint;
        const glm::u8vec4 color =
            ToBytes(Lit ? LightOnCord(shade, Normalized(heading), list.TowardsViewer(position)) : shade);
        const QuadCorner left{position - side * (width / 2), {u, 0}, color};
        const QuadCorner right{position + side * (width / 2), {u, 1}, color};
        if (i > 0) quads[i - 1][2] = right, quads[i - 1][3] = left;
        if (i < quads.size()) quads[i][0] = left, quads[i][1] = right;
    }
}

void Ribbon::SubmitAlong(DrawList& list, std::span<const Point> points) const {
    if (points.size() < 2) return;
    Bounds bounds;
    for (const Point& point : points) bounds.Include(Bounds::Around(point.Position, Vec3(Width)));
    if (list.Sees(bounds)) Weave(list, points, White, 1, list.AddQuads(Look(), bounds.Center(), points.size() - 1));
}

}  // namespace Platform
