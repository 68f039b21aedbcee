#pragma once

#include <filesystem>
#include <functional>

#include "art/kit/Primitives.h"

namespace Art {

enum class Font { Bold, Narrow, Slanted, Icons };

/// A picture to draw on with smooth edges. Coordinates are pixels from the top left corner.
class Canvas {
public:
    Canvas(int width, int height, Color background = Transparent);

    void FillRect(Rect rect, Color color, float cornerRadius = 0);
    void FillCircle(Vec2 center, float radius, Color color);
    void FillPolygon(const Outline& corners, Color color);
    /// A line through the points, with round ends and bends.
    void Stroke(const Outline& points, float thickness, Color color);

    /// One line in the middle of the box, with capitals as high as the box, or smaller if it would not fit.
    void FillText(Rect box, std::u32string_view text, Font font, Color color);

    /// Lays the colour that `colorAt` gives for each pixel's centre over the area: gradients, noise, other shapes.
    void Shade(Rect area, const std::function<Color(Vec2)>& colorAt);

    Color At(int x, int y) const { return pixels[y * width + x]; }
    Vec2 Size() const { return Vec2(width, height); }

    /// As PNG.
    void Write(const std::filesystem::path& file) const;

private:
    int width, height;
    std::vector<Color> pixels;

    /// `distanceAt` is the distance to the shape's edge, negative inside.
    void Fill(Rect area, Color color, const std::function<float(Vec2)>& distanceAt);
};

}  // namespace Art
