/*
 * Turns drawing in metres, with y upwards, into canvas calls in pixels, with y downwards. Shapes
 * pass through ToPixel, which applies an origin in pixels and a scale whose y is negative. From
 * moves only the origin, so sheets derived from one another paint the same canvas at the same
 * scale. A sheet holds a reference, so the canvas must outlive it.
 */
#pragma once

#include "art/city/works/Shapes.h"
#include "art/kit/Canvas.h"

namespace Art::City {

/// A part of a canvas, measured in metres from its bottom left corner, as one draws the front of a building.
class Sheet {
public:
    Sheet(Canvas& canvas, Vec2 metres)
        : canvas(canvas), origin(0, canvas.Size().y), scale(canvas.Size() / metres * Vec2(1, -1)) {}

    /// The same sheet, measured from another point.
    Sheet From(float x, float y) const {
        Sheet moved = *this;
        moved.origin = ToPixel({x, y});
        return moved;
    }

    void Fill(float x, float y, float width, float height, Color color, float radius = 0) const {
        // The radius follows the horizontal scale alone.
        canvas.FillRect(ToPixels(x, y, width, height), color, radius * scale.x);
    }
    /// Centred on x = 0.
    void Bar(float y, float width, float height, Color color, float radius = 0) const {
        Fill(-width / 2, y, width, height, color, radius);
    }
    void Fade(float x, float y, float width, float height, Color bottom, Color top) const {
        const Rect area = ToPixels(x, y, width, height);
        canvas.Shade(area, [&](Vec2 pixel) {
            // Coverage softens the border: it is 1 from half a pixel inside the edge, 0.5 on it
            // and 0 from half a pixel outside.
            const Vec2 cover = glm::clamp(area.Size / 2.f - glm::abs(pixel - area.Center()) + 0.5f, 0.f, 1.f);
            // Pixel y grows downwards, so the ratio is 0 at the top of the area.
            const Color color = Lerp(top, bottom, (pixel.y - area.Position.y) / area.Size.y);
            return color.WithAlpha(color.A * cover.x * cover.y);
        });
    }
    /// The soft shadow below a ledge whose underside is at `y`.
    void Shadow(float x, float y, float width, float reach, float strength = 0.35f) const {
        Fade(x, y - reach, width, reach, Navy.WithAlpha(0), Navy.WithAlpha(strength));
    }
    void Dot(float x, float y, float radius, Color color) const {
        Fill(x - radius, y - radius, 2 * radius, 2 * radius, color, radius);
    }
    void Shape(Outline corners, Color color) const {
        for (Vec2& corner : corners) corner = ToPixel(corner);
        canvas.FillPolygon(corners, color);
    }
    void Text(float x, float y, float width, float height, std::u32string_view text, Font font, Color color) const {
        canvas.FillText(ToPixels(x, y, width, height), text, font, color);
    }
    void Icon(float x, float y, float size, char32_t icon, Color color) const {
        Text(x - size / 2, y - size / 2, size, size, {&icon, 1}, Font::Icons, color);
    }

private:
    Canvas& canvas;
    Vec2 origin, scale;

    Vec2 ToPixel(Vec2 point) const { return origin + point * scale; }
    Rect ToPixels(float x, float y, float width, float height) const {
        // Since y flips, the upper left corner in metres, (x, y + height), is also the smallest
        // corner in pixels.
        return Rect::Between(ToPixel({x, y + height}), ToPixel({x + width, y}));
    }
};

}  // namespace Art::City
