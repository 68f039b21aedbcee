/*
 * Holds a picture as rows of colours with straight alpha, draws smooth-edged shapes into it and
 * writes it as a PNG. Each shape gives Fill a distance to its edge in pixels, negative inside;
 * Fill turns that into coverage, and Shade blends the result over what is there. Later shapes
 * therefore cover earlier ones.
 */
#include "art/kit/Canvas.h"

#include <stb_image_write.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace Art {
namespace {

Color Over(Color top, Color bottom) {
    const float alpha = top.A + bottom.A * (1 - top.A);
    // A clear pixel takes the colour too, so that filtering draws no dark fringe around a shape.
    return alpha > 0 ? Lerp(bottom, top, top.A / alpha).WithAlpha(alpha) : top;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const float lengthSquared = LengthSquared(to - from);
    // Two equal points would divide by zero, so the distance is then taken to that point.
    return Distance(point, Lerp(from, to, lengthSquared > 0 ? Dot(point - from, to - from) / lengthSquared : 0));
}

Rect Around(const Outline& points, float margin) {
    Bounds bounds;
    for (Vec2 point : points) bounds.Include(Vec3(point, 0));
    return Rect::Between(Vec2(bounds.Min) - margin, Vec2(bounds.Max) + margin);
}

}  // namespace

Canvas::Canvas(int width, int height, Color background)
    : width(width), height(height), pixels(width * height, background) {}

void Canvas::Shade(Rect area, const std::function<Color(Vec2)>& colorAt) {
    // The area is cut to the canvas, so shapes may hang over its edges.
    const Vec2 from = glm::max(glm::floor(area.Position), Vec2(0)), to = glm::min(glm::ceil(area.Max()), Size());
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) pixels[y * width + x] = Over(colorAt(Vec2(x, y) + 0.5f), At(x, y));
}

void Canvas::Fill(Rect area, Color color, const std::function<float(Vec2)>& distanceAt) {
    // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside, with 0.5 on the
    // edge itself. The area grows by a pixel all round to make room for that.
    Shade({area.Position - 1.f, area.Size + 2.f},
          [&](Vec2 point) { return color.WithAlpha(color.A * Clamp01(0.5f - distanceAt(point))); });
}

void Canvas::FillRect(Rect rect, Color color, float cornerRadius) {
    Fill(rect, color, [&](Vec2 point) {
        // Measured from a rectangle shrunk by the radius, which rounds the corners. With a radius
        // of 5, the sharp corner has `beyond` at (5, 5) and lies 7.07 - 5 = 2.07 outside.
        const Vec2 beyond = glm::abs(point - rect.Center()) - rect.Size / 2.f + cornerRadius;
        return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    });
}

void Canvas::FillCircle(Vec2 center, float radius, Color color) {
    FillRect({center - radius, Vec2(2 * radius)}, color, radius);
}

void Canvas::FillPolygon(const Outline& corners, Color color) {
    Fill(Around(corners, 0), color, [&](Vec2 point) {
        float distance = Infinity;
        bool inside = false;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            distance = std::min(distance, DistanceToSegment(point, a, b));
            // Each edge crossed to the right of the point flips `inside`. Comparing with > on both
            // ends counts a shared corner once and skips level edges, which would divide by zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y)))
                inside = !inside;
        }
        return inside ? -distance : distance;
    });
}

void Canvas::Stroke(const Outline& points, float thickness, Color color) {
    Fill(Around(points, thickness / 2), color, [&](Vec2 point) {
        float distance = Infinity;
        // The line stays open, unlike a polygon. Taking the least distance covers each joint once,
        // so a translucent colour does not build up there, and a single point draws nothing.
        for (size_t i = 1; i < points.size(); ++i)
            distance = std::min(distance, DistanceToSegment(point, points[i - 1], points[i]));
        return distance - thickness / 2;
    });
}

void Canvas::Write(const std::filesystem::path& file) const {
    constexpr int Channels = 4;
    std::vector<std::uint8_t> bytes;
    for (Color pixel : pixels)
        for (float channel : {pixel.R, pixel.G, pixel.B, pixel.A}) bytes.push_back(RoundToInt(Clamp01(channel) * 255));

    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, Channels, bytes.data(), width * Channels))
        throw Error("{} could not be encoded", file.string());
    WriteFile(file, png);
}

}  // namespace Art
