#include "platform/render/effects/Ribbon.h"

namespace Platform {
namespace {

/// Metres of width per metre of distance: about a pixel. Anything thinner would break up into dashes.
constexpr float ThinnestSeen = 0.0016f;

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
        const glm::u8vec4 color = ToBytes(ColorAlong.At(along) * tint);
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
